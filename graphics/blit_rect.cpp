/*
 * Draws one rectangle with the routine that BlitEntry picks for the parameter block. BlitEntry
 * also clamps the level inside the caller's block, so it runs before a routine does. The 16-bit
 * path uses a single table, while the 32-bit path may share the width between two routines.
 */
#include "graphics/blit_rect.h"

#include <mmintrin.h>

#include <cstdint>

#include "graphics/blit_tables.h"
#include "graphics/mmx_switch.h"

int RunBlit16(void* destination, const void* source, const void* rule, int width, BlitParams& params, int destPitch,
              int sourcePitch, int rulePitch, int rows) {
  const bool mmx = UseMmx != 0;
  const BlitFunc routine = BlitEntry(mmx ? BlitTable16Mmx : BlitTable16, 16, params);
  if (!routine) return 0;
  routine(destination, source, rule, width, &params, destPitch, sourcePitch, rulePitch, rows);
  // MMX registers overlay the x87 ones, so floating-point code run later needs this reset.
  if (mmx) _mm_empty();
  return 1;
}

int RunBlit32(void* destination, const void* source, const void* rule, int width, BlitParams& params, int destPitch,
              int sourcePitch, int rulePitch, int rows) {
  const BlitFunc plain = BlitEntry(BlitTable32, 32, params);
  const BlitFunc mmx = UseMmx ? BlitEntry(BlitTable32Mmx, 32, params) : nullptr;
  if (!mmx) {
    if (!plain) return 0;
    plain(destination, source, rule, width, &params, destPitch, sourcePitch, rulePitch, rows);
    return 1;
  }
  // Width 7 gives the MMX routine 6 columns and leaves one; width 1 gives it none.
  const int even = width & ~1;
  if (even) mmx(destination, source, rule, even, &params, destPitch, sourcePitch, rulePitch, rows);
  if ((width & 1) && plain) {
    // A null pointer stays null. The step counts 32-bit pixels, so 6 moves 24 bytes.
    const auto skip = [even](auto* p) { return p ? p + even : p; };
    plain(skip(static_cast<uint32_t*>(destination)), skip(static_cast<const uint32_t*>(source)),
          skip(static_cast<const uint32_t*>(rule)), 1, &params, destPitch, sourcePitch, rulePitch, rows);
  }
  return 1;
}
