#pragma once

#include <string>

#include "tools/sample_data/synth.h"

// The four pieces of music, each a loop that joins without a seam: "M01" the title, "M02" the library,
// "M03" the hill at night, "M04" the ending. Stereo at 44100 Hz.
Pcm ComposeMusic(const std::string& name);
