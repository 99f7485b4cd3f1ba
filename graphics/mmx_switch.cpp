#include "graphics/mmx_switch.h"

#include <cpuid.h>

int HasMmx = 0;
int UseMmx = 0;

namespace {
bool simulate_no_mmx = false;
}  // namespace

int CpuHasMmx() {
  if (simulate_no_mmx) return 0;
  // __get_cpuid_max does the EFLAGS ID-bit probe where CPUID may be missing, and answers 0 then.
  if (__get_cpuid_max(0, nullptr) == 0) return 0;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
  return edx & bit_MMX ? 1 : 0;
}

void DetectMmx() { HasMmx = UseMmx = CpuHasMmx(); }

void SetUseMmx(int on) {
  if (HasMmx) UseMmx = on;
}

void SimulateCpuWithoutMmx(bool on) { simulate_no_mmx = on; }
