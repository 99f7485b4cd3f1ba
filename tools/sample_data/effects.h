#pragma once

#include <string>

#include "tools/sample_data/synth.h"

// Sound effects of the story ("BELL", "CHIME", "MATCH", "WIND"; WIND is a seamless loop) and the two
// system sounds ("SUBMIT", "CANCEL").
Pcm MakeEffect(const std::string& name);
