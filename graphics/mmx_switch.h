#pragma once

// The processor has MMX; decided once at start-up.
extern int HasMmx;
// The blits and fills take the MMX routines; never set while HasMmx is 0.
extern int UseMmx;

// 1 when CPUID reports MMX (leaf 1, EDX bit 23), 0 without CPUID or without MMX.
int CpuHasMmx();
// HasMmx := UseMmx := CpuHasMmx().
void DetectMmx();
// Switches the MMX routines on or off; changes nothing on a processor without MMX.
void SetUseMmx(int on);

// Test seam: while set, CpuHasMmx answers 0 as on a processor without MMX.
void SimulateCpuWithoutMmx(bool on);
