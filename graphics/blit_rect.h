#pragma once

#include "graphics/blit_params.h"

// A blit rectangle drawn with the routine of a block prepared by PrepareBlitParams, as the image blits
// draw it: the MMX routine while UseMmx is set and its table has one, the plain routine otherwise. At
// 32 bits the MMX routine draws the even part of the width and the plain routine an odd last column. The
// block's level is clamped to its mode's range (BlitEntry). Answers 0, drawing nothing, when the table has
// no routine for the block, else 1. Pitches are signed byte steps; width and rows at least 1.
int RunBlit16(void* destination, const void* source, const void* rule, int width, BlitParams& params, int destPitch,
              int sourcePitch, int rulePitch, int rows);
int RunBlit32(void* destination, const void* source, const void* rule, int width, BlitParams& params, int destPitch,
              int sourcePitch, int rulePitch, int rows);
