#pragma once

#include <string>

#include "tools/sample_data/synth.h"

// A voice-like tone for a line of the story: one sung vowel a syllable, the vowels taken from the kana of
// the line (UTF-8), with pauses at its punctuation, a falling pitch and a rise at a question. The voice
// belongs to the speaker the name's first letter gives ('A' higher, any other lower). Mono at 22050 Hz.
Pcm SpeakLine(const std::string& voice_name, const std::string& text);
