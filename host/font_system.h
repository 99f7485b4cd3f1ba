#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/font_face.h"
#include "host/log_font.h"

// Inside the host: the one FreeType library and fontconfig configuration of the process. Faces keep the
// system alive while they live; the lock guards every call into either library that touches shared state.
namespace host {

struct ResolvedFont {
  std::string file;
  int index = 0;
  std::string family;  // UTF-8
};

class FontSystem {
 public:
  // Null when FreeType or fontconfig cannot start.
  static std::shared_ptr<FontSystem> Get();

  ~FontSystem();
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  // The file of the face that best fits the fields; false when fontconfig finds none.
  bool Resolve(const LogFont& font, ResolvedFont* out);
  std::vector<FontFace> List(int charSet);

  // Null on failure.
  FT_Face OpenFace(const ResolvedFont& font);
  void CloseFace(FT_Face face);

 private:
  FontSystem() = default;

  bool HasFamily(const std::string& family);
  bool FindFullName(const std::string& fullName, ResolvedFont* out);

  std::mutex lock_;
  FT_Library library_ = nullptr;
  FcConfig* config_ = nullptr;
};

}  // namespace host
