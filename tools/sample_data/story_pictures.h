#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/sample_data/canvas.h"

// The story's pictures by the base name of their file: the places ("H010000" the library, "H020000" the
// hill at night, "H030000" the street at dusk), the event pictures with their overlays ("E010000",
// "E011000", ...) and the characters' bodies and faces ("A000100", "A000001", ...). Each is drawn once,
// on first use, and kept; any thread may ask.
const Canvas& StoryPicture(const std::string& name);

struct StoryPictureFile {
  enum class Format {
    kJpeg,        // textured and warm, where the game's 16-bit JPEG pictures show no banding
    kOpaquePng,   // a whole picture with smooth night skies
    kOverlayPng,  // an overlay, a body or a face, with a clear background
  };
  std::string name;
  Format format = Format::kOverlayPng;
};
const std::vector<StoryPictureFile>& StoryPictureFiles();

// The screen as the game composes it, for thumbnails: a GRP code (base and overlays), or a CHR code (scene,
// body and face) with the character placed by the first matching letter of `positions` ('*' matches all).
Canvas ComposeGrp(const std::string& code);
Canvas ComposeChr(const std::string& code, const std::vector<std::pair<char, int>>& positions);

// A closing picture for the ending: "ed01" to "ed03".
Canvas EndingPicture(int number);
