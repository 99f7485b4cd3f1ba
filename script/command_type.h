#pragma once

#include <cstdint>

// The kind of a compiled command. The codes are fixed: the game's dispatch and the debug window use them.
enum class CommandType : uint8_t {
  RETURN = 0,  // appended after the last command
  MESSAGE = 1,
  GRP = 2,
  CHR = 3,
  CHL = 4,
  LAB = 5,
  MENUEND = 6,   // never built
  MAKEMENU = 7,  // never built
  WAV = 8,
  PST = 9,
  SEL = 10,
  RMS = 11,
  CLM = 12,
  LGR = 13,
  VOI = 14,
  JMP = 15,
  RJP = 16,
  PJP = 17,
  RSP = 18,
  RST = 19,
  RSX = 20,
  SFS = 21,
  DON = 22,
  DOF = 23,
  TOF = 24,
  IVG = 25,
  SSL = 26,
  END = 27,
  END1 = 28,
  END2 = 29,
  SED = 30,
  DGR = 31,
  // 32 and 33 have no name and are never built.
  PAGE = 34,
  FLS = 35,
  S1A = 36,
  S1B = 37,
  S1M = 38,
  S2A = 39,
  S2B = 40,
  S2M = 41,
};
