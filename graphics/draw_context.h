#pragma once

#include "core/rect.h"

class Image;

// The record handed down every Node::Draw of one frame: the image the pixels go to and the part of it that
// this pass may change. The frame step and the Screen add what they pass along for presenting.
struct DrawContext {
  Image* target = nullptr;
  RECT clip{};
};
