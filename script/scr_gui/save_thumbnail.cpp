#include "script/scr_gui/save_thumbnail.h"

#include <algorithm>
#include <cstring>

#include "graphics/dib_header.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/save_file.h"

void DrawSaveThumbnail(uint8_t* out) {
  Image* source = g_BackgroundSprite != nullptr ? g_BackgroundSprite->GetImage() : nullptr;
  if (source == nullptr) return;

  const ImageRef thumbnail(CreateImage(32));
  if (!thumbnail->Create(kSaveThumbnailWidth, kSaveThumbnailHeight)) return;
  const RECT whole{0, 0, kSaveThumbnailWidth, kSaveThumbnailHeight};
  thumbnail->BlitScaled(&whole, source, nullptr);

  DibHeader header;
  header.width = thumbnail->GetWidth();
  header.height = thumbnail->GetHeight();
  header.bitCount = 32;
  WriteDibHeader(out, header);
  const host::Bitmap& pixels = *thumbnail->Section();
  const size_t room = kSaveThumbnailSize - DibHeader::kSize;
  std::memcpy(out + DibHeader::kSize, pixels.Bits(), std::min(pixels.Size(), room));
}
