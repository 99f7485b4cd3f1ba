#pragma once

// Once at start-up, before the first image is drawn: detects MMX, then fills the 16-bit look-up tables.
void InitGraphics();
