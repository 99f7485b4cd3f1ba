#pragma once

#include <memory>

#include "graphics/image.h"

// Holds one reference to an image and releases it at the end of the scope.
struct ImageReleaser {
  void operator()(Image* image) const {
    if (image != nullptr) image->Release();
  }
};
using ImageRef = std::unique_ptr<Image, ImageReleaser>;
