#pragma once

// The maker's logo, shown once at start-up before the first game: faded in, held, faded out.
void BrandScreen();
