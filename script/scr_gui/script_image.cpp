#include "script/scr_gui/script_image.h"

#include <cstddef>
#include <memory>
#include <string>

#include "core/archive_loading.h"
#include "core/exception_handle.h"
#include "graphics/dib_header.h"
#include "graphics/decode_jpeg.h"
#include "graphics/decode_tiff.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "graphics/load_surface.h"
#include "script/script_util.h"

namespace {

constexpr const char* kSource = "script/scr_gui";

[[noreturn]] void ThrowNotFound(int line, const std::string& name) {
  throw ExceptionHandle().SetSource(kSource, line).Format(0, nullptr, "Script Error: file not found '%s'.", name.c_str());
}

Image* LoadJpeg(Archive* archive, const std::string& name, const char* base) {
  size_t size = 0;
  const std::unique_ptr<uint8_t[]> data = ArchiveLoad(archive, name.c_str(), &size);
  Image* image = DecodeJpegToImage16(data.get(), size);
  if (image == nullptr)
    throw ExceptionHandle().SetSource(kSource, __LINE__).Format(0, nullptr, "Script Error: JPEG decode error '%s'.", base);
  return image;
}

// A 32-bit image of a packed DIB of size bytes; null when the DIB does not hold what its header says.
Image* ImageOfDib(const uint8_t* dib, size_t size) {
  ImageRef image(CreateImage(32));
  if (!image->LoadDib(dib, size, nullptr)) return nullptr;
  return image.release();
}

Image* LoadTiff(Archive* archive, const std::string& name) {
  size_t size = 0;
  const std::unique_ptr<uint8_t[]> data = ArchiveLoad(archive, name.c_str(), &size);
  const PackedDib dib = DecodeTiff(data.get(), size);
  Image* image = dib ? ImageOfDib(dib.Data(), dib.Size()) : nullptr;
  if (image == nullptr) ThrowNotFound(__LINE__, name);
  return image;
}

// A BMP that is too short for its file header, or whose DIB does not check out, is as undecodable as a
// broken TIFF: an image without pixels would silently show nothing.
Image* LoadBmp(Archive* archive, const std::string& name) {
  size_t size = 0;
  const std::unique_ptr<uint8_t[]> data = ArchiveLoad(archive, name.c_str(), &size);
  Image* image = size > kBmpFileHeaderSize ? ImageOfDib(data.get() + kBmpFileHeaderSize, size - kBmpFileHeaderSize)
                                           : nullptr;
  if (image == nullptr) ThrowNotFound(__LINE__, name);
  return image;
}

}  // namespace

Image* LoadScriptImage(Archive* archive, const char* base, int quiet) {
  const std::string stem = base;
  const auto held = [archive](const std::string& name) { return ScriptFileExists(archive, name.c_str(), nullptr, 0) != 0; };
  if (const std::string name = stem + ".jpg"; held(name)) return LoadJpeg(archive, name, base);
  if (const std::string name = stem + ".tif"; held(name)) return LoadTiff(archive, name);
  if (const std::string name = stem + ".png"; held(name)) return LoadSurfaceArchive_Dx(archive, name.c_str());
  if (const std::string name = stem + ".bmp"; held(name)) return LoadBmp(archive, name);
  if (quiet) return nullptr;
  ThrowNotFound(__LINE__, stem);
}
