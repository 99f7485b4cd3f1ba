/*
 * Turns a font description into an open FreeType face and hands out rendered glyphs from it.
 * Create has FontSystem resolve and open the face, then picks the em size at which ascender plus
 * descender fill the requested height. GreyGlyph and Bilevel look in their own caches first; on a
 * miss they render into the face's one glyph slot and copy the result out, because the next load
 * overwrites the slot.
 */
#include "host/font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "host/encoding.h"
#include "host/font_system.h"

namespace host {
namespace {

// Glyphs kept per font before the caches start again; a page of text uses a few hundred.
constexpr size_t kCachedGlyphs = 2048;

struct GreyBitmap {
  GlyphMetrics metrics;
  std::vector<uint8_t> bits;  // rows padded to 4 bytes
};

// The Unicode code point of a Shift-JIS character; '?' for a code with no counterpart.
char32_t CodePointOf(unsigned character) {
  // A code above 0xFF becomes lead byte then trail byte, a smaller one a single byte. 0x82A0 gives
  // 82 A0, whose UTF-8 form is E3 81 82, decoded below to U+3042.
  char bytes[2];
  size_t length = 0;
  if (character > 0xFF) bytes[length++] = static_cast<char>(character >> 8);
  bytes[length++] = static_cast<char>(character);
  const std::string utf8 = Cp932ToUtf8(std::string_view(bytes, length));
  const auto* u = reinterpret_cast<const unsigned char*>(utf8.data());
  if (utf8.empty()) return U'?';
  if (u[0] < 0x80) return u[0];
  if ((u[0] & 0xE0) == 0xC0 && utf8.size() >= 2) return (u[0] & 0x1Fu) << 6 | (u[1] & 0x3Fu);
  if ((u[0] & 0xF0) == 0xE0 && utf8.size() >= 3) return (u[0] & 0x0Fu) << 12 | (u[1] & 0x3Fu) << 6 | (u[2] & 0x3Fu);
  if ((u[0] & 0xF8) == 0xF0 && utf8.size() >= 4)
    return (u[0] & 0x07u) << 18 | (u[1] & 0x3Fu) << 12 | (u[2] & 0x3Fu) << 6 | (u[3] & 0x3Fu);
  return U'?';
}

// FreeType gives advances in 64ths of a pixel; adding 32 rounds to the nearest whole one. 672
// (10.5 pixels) gives 704 >> 6 = 11.
int RoundedPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

}  // namespace

struct Font::Face {
  // Members are released after the destructor's body has run, so the library is still there when
  // the body closes the face.
  std::shared_ptr<FontSystem> system;
  FT_Face face = nullptr;
  std::unordered_map<unsigned, BilevelGlyph> bilevel;
  std::unordered_map<unsigned, GreyBitmap> grey;

  ~Face() {
    if (face != nullptr) system->CloseFace(face);
  }

  // Loads and renders the character into the face's glyph slot.
  bool Render(unsigned character, FT_Int32 loadFlags, FT_Render_Mode mode) {
    // A character the face lacks gets index 0, the face's missing-glyph shape, so it is still
    // drawn.
    const FT_UInt index = FT_Get_Char_Index(face, CodePointOf(character));
    // Bitmaps embedded in the font file are passed over, so both modes start from the outline.
    if (FT_Load_Glyph(face, index, loadFlags | FT_LOAD_NO_BITMAP) != 0) return false;
    return FT_Render_Glyph(face->glyph, mode) == 0;
  }

  template <class Map>
  static void Limit(Map& map) {
    // The whole cache goes at once, and with it the glyphs that earlier Bilevel results point to.
    // It must therefore run before the new entry is added.
    if (map.size() >= kCachedGlyphs) map.clear();
  }
};

std::unique_ptr<Font> Font::Create(const LogFont& description) {
  if (description.height < 1 || description.height > kMaxHeight) return nullptr;
  std::shared_ptr<FontSystem> system = FontSystem::Get();
  ResolvedFont resolved;
  if (!system || !system->Resolve(description, &resolved)) return nullptr;

  std::unique_ptr<Font> font(new Font);
  font->face_ = std::make_unique<Face>();
  font->face_->system = system;
  font->face_->face = system->OpenFace(resolved);
  const FT_Face face = font->face_->face;
  // Returning here drops the half-made font, whose Face closes whatever was opened.
  if (face == nullptr || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;

  // The cell is ascender + descender; a face that does not say gets its em.
  int ascender = face->ascender;
  // The descender is normally negative, so subtracting adds it: 880 and -120 give a span of 1000.
  int span = face->ascender - face->descender;
  if (span <= 0) {
    ascender = face->units_per_EM;
    span = face->units_per_EM;
  }
  const int height = description.height;
  // With 1000 units to the em, a span of 1200 and a height of 24, the em is 24 * 1000 / 1200 = 20
  // pixels.
  const int em = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * face->units_per_EM / span)));
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return nullptr;

  font->metrics_.height = height;
  // The clamp keeps ascent and descent both between 0 and the height, whatever the face reports.
  font->metrics_.ascent = std::clamp(static_cast<int>(std::lround(static_cast<double>(height) * ascender / span)), 0, height);
  font->metrics_.descent = height - font->metrics_.ascent;
  font->description_ = description;
  font->family_ = resolved.family;
  font->file_ = resolved.file;
  return font;
}

Font::~Font() = default;

int64_t Font::GreyGlyph(unsigned character, GlyphMetrics* metrics, uint8_t* buffer, size_t capacity) {
  auto found = face_->grey.find(character);
  if (found == face_->grey.end()) {
    if (!face_->Render(character, FT_LOAD_DEFAULT, FT_RENDER_MODE_NORMAL)) return -1;
    const FT_GlyphSlot slot = face_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return -1;
    GreyBitmap grey;
    grey.metrics.cellIncX = RoundedPixels(slot->advance.x);
    // A glyph without pixels, such as a space, keeps its advance and is cached with an empty box.
    if (bitmap.width > 0 && bitmap.rows > 0) {
      grey.metrics.blackBoxX = static_cast<int>(bitmap.width);
      grey.metrics.blackBoxY = static_cast<int>(bitmap.rows);
      grey.metrics.origin = Point{slot->bitmap_left, slot->bitmap_top};
      // Rounds the row up to a multiple of 4 bytes: a width of 13 gives 16.
      const size_t stride = (bitmap.width + 3) & ~size_t{3};
      grey.bits.assign(stride * bitmap.rows, 0);
      // Scales to 0..64 with rounding: with 256 greys, 255 becomes (16320 + 127) / 255 = 64.
      const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
      for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uint8_t* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* to = grey.bits.data() + row * stride;
        for (unsigned column = 0; column < bitmap.width; ++column)
          to[column] = static_cast<uint8_t>((from[column] * 64 + levels / 2) / levels);
      }
    }
    Face::Limit(face_->grey);
    found = face_->grey.emplace(character, std::move(grey)).first;
  }

  const GreyBitmap& grey = found->second;
  // Without a buffer the capacity is not looked at, so a caller can ask for the size first.
  if (buffer != nullptr) {
    if (capacity < grey.bits.size()) return -1;
    if (!grey.bits.empty()) std::memcpy(buffer, grey.bits.data(), grey.bits.size());
  }
  if (metrics != nullptr) *metrics = grey.metrics;
  return static_cast<int64_t>(grey.bits.size());
}

const BilevelGlyph* Font::Bilevel(unsigned character) {
  auto found = face_->bilevel.find(character);
  if (found != face_->bilevel.end()) return &found->second;
  if (!face_->Render(character, FT_LOAD_TARGET_MONO, FT_RENDER_MODE_MONO)) return nullptr;
  const FT_GlyphSlot slot = face_->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch < 0) return nullptr;

  BilevelGlyph glyph;
  glyph.advance = RoundedPixels(slot->advance.x);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.rows);
  for (int row = 0; row < glyph.rows; ++row) {
    const uint8_t* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    // The leftmost pixel is the highest bit of its byte: column 10 is bit 5 of byte 1.
    for (int column = 0; column < glyph.width; ++column)
      glyph.pixels[static_cast<size_t>(row) * glyph.width + column] = (from[column >> 3] >> (7 - (column & 7))) & 1;
  }
  Face::Limit(face_->bilevel);
  return &face_->bilevel.emplace(character, std::move(glyph)).first->second;
}

}  // namespace host
