/*
 * Holds the process's FreeType library and fontconfig configuration and answers font queries with
 * them. Resolve turns the Shift-JIS face name into UTF-8, tries it as a family, then as a full
 * name, then through the alias table, and otherwise lets fontconfig choose the closest face.
 * Resolve, List, OpenFace and CloseFace take the lock; HasFamily and FindFullName do not, and rely
 * on Resolve holding it. List hands names back in Shift-JIS, while ResolvedFont keeps UTF-8.
 */
#include "host/font_system.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "host/encoding.h"

namespace host {
namespace {

// The program's faces, for a system that has no face of that name.
struct FaceAlias {
  const char* name;
  const char* family;
};
constexpr FaceAlias kFaceAliases[] = {
    {u8"ＭＳ 明朝", u8"IPAMincho"},
    {u8"ＭＳ ゴシック", u8"IPAGothic"},
};

bool CoversJapanese(int charSet) { return charSet == kDefaultCharset || charSet == kShiftJisCharset; }

void AddJapanese(FcPattern* pattern) {
  FcLangSet* languages = FcLangSetCreate();
  FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>("ja"));
  // The pattern stores its own copy of the set, so the local one is destroyed right after.
  FcPatternAddLangSet(pattern, FC_LANG, languages);
  FcLangSetDestroy(languages);
}

// Destroys a fontconfig object at the end of the scope.
template <class T, void (*Destroy)(T*)>
struct FcHolder {
  // May be null, as when a list or match call fails; callers test it before use. Copying is ruled
  // out because two holders would destroy the same object twice.
  T* object;
  explicit FcHolder(T* o) : object(o) {}
  ~FcHolder() {
    if (object != nullptr) Destroy(object);
  }
  FcHolder(const FcHolder&) = delete;
  FcHolder& operator=(const FcHolder&) = delete;
};
using Pattern = FcHolder<FcPattern, FcPatternDestroy>;
using FontSet = FcHolder<FcFontSet, FcFontSetDestroy>;
using ObjectSet = FcHolder<FcObjectSet, FcObjectSetDestroy>;

// Fontconfig keeps ownership of the string, so it is copied out. An empty result means that there
// is no value at this index, which is how JapaneseName finds the end of the names.
std::string StringOf(const FcPattern* pattern, const char* object, int index) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// The name of the pattern's `object` (a family or full name) in Shift-JIS: the Japanese one when there is
// one that Shift-JIS can spell, else the first.
std::string JapaneseName(const FcPattern* pattern, const char* object, const char* langObject) {
  std::string first;
  for (int i = 0;; ++i) {
    const std::string name = StringOf(pattern, object, i);
    if (name.empty()) break;
    if (i == 0) first = name;
    // Names and languages are parallel lists: entry i of one belongs to entry i of the other.
    if (StringOf(pattern, langObject, i) != "ja") continue;
    std::string cp932 = Utf8ToCp932(name);
    // A name counts as spelled when it comes back from Shift-JIS unchanged; otherwise the search
    // goes on to the next Japanese name.
    if (Cp932ToUtf8(cp932) == name) return cp932;
  }
  return Utf8ToCp932(first);
}

bool ReadFile(const FcPattern* pattern, ResolvedFont* out) {
  const std::string file = StringOf(pattern, FC_FILE, 0);
  if (file.empty()) return false;
  int index = 0;
  // Without an index in the pattern this stays 0, the first face in the file.
  FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
  out->file = file;
  out->index = index;
  out->family = StringOf(pattern, FC_FAMILY, 0);
  return true;
}

const FcChar8* Fc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

}  // namespace

std::shared_ptr<FontSystem> FontSystem::Get() {
  // Made once: loading the configuration reads every font cache. Faces hold it past the end of main.
  static const std::shared_ptr<FontSystem> system = [] {
    // The result is kept even when it is null: after a failed start later calls answer null
    // without trying again.
    std::shared_ptr<FontSystem> made(new FontSystem);
    if (FT_Init_FreeType(&made->library_) != 0) {
      // The destructor runs as `made` goes out of scope, and a null library tells it to skip the
      // shutdown.
      made->library_ = nullptr;
      return std::shared_ptr<FontSystem>();
    }
    made->config_ = FcInitLoadConfigAndFonts();
    if (made->config_ == nullptr) return std::shared_ptr<FontSystem>();
    return made;
  }();
  return system;
}

FontSystem::~FontSystem() {
  if (config_ != nullptr) FcConfigDestroy(config_);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

// Lists instead of matching, because a match settles for the nearest face and so cannot tell
// whether the family is installed.
bool FontSystem::HasFamily(const std::string& family) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.object, FC_FAMILY, Fc(family));
  ObjectSet objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  FontSet fonts(FcFontList(config_, pattern.object, objects.object));
  return fonts.object != nullptr && fonts.object->nfont > 0;
}

bool FontSystem::FindFullName(const std::string& fullName, ResolvedFont* out) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.object, FC_FULLNAME, Fc(fullName));
  ObjectSet objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, nullptr));
  FontSet fonts(FcFontList(config_, pattern.object, objects.object));
  return fonts.object != nullptr && fonts.object->nfont > 0 && ReadFile(fonts.object->fonts[0], out);
}

bool FontSystem::Resolve(const LogFont& font, ResolvedFont* out) {
  std::lock_guard<std::mutex> hold(lock_);
  // The length is bounded because a name that fills the whole field has no terminating zero.
  std::string family = Cp932ToUtf8(std::string_view(font.faceName, strnlen(font.faceName, LogFont::kFaceSize)));
  if (!family.empty() && !HasFamily(family)) {
    // A full name already picks out one face, so weight, slant, pitch and character set are not
    // consulted.
    if (FindFullName(family, out)) return true;
    for (const FaceAlias& alias : kFaceAliases)
      if (family == alias.name) family = alias.family;
  }

  Pattern pattern(FcPatternCreate());
  if (!family.empty()) FcPatternAddString(pattern.object, FC_FAMILY, Fc(family));
  if (CoversJapanese(font.charSet)) AddJapanese(pattern.object);
  // Zero or less stands for normal and anything above 1000 counts as 1000. Fontconfig has its own
  // scale, where 700 becomes 200.
  const int weight = font.weight <= 0 ? kFontWeightNormal : std::min(font.weight, 1000);
  FcPatternAddInteger(pattern.object, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern.object, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // The low two bits hold the pitch; the mask drops the family bits above them.
  if ((font.pitchAndFamily & 3) == kFixedPitch) FcPatternAddInteger(pattern.object, FC_SPACING, FC_MONO);
  FcPatternAddBool(pattern.object, FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions to have been made, the configuration's rules first and
  // then the defaults for what is still unset.
  FcConfigSubstitute(config_, pattern.object, FcMatchPattern);
  FcDefaultSubstitute(pattern.object);

  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(config_, pattern.object, &result));
  return match.object != nullptr && ReadFile(match.object, out);
}

std::vector<FontFace> FontSystem::List(int charSet) {
  std::lock_guard<std::mutex> hold(lock_);
  // Left empty for a set that is not Japanese, which makes the list take in every face.
  Pattern pattern(FcPatternCreate());
  if (CoversJapanese(charSet)) AddJapanese(pattern.object);
  // The listed fonts carry just the properties named here, so one that is read below has to be
  // added here too.
  ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FULLNAME, FC_FULLNAMELANG, FC_SPACING,
                                     FC_OUTLINE, nullptr));
  FontSet fonts(FcFontList(config_, pattern.object, objects.object));
  std::vector<FontFace> faces;
  if (fonts.object == nullptr) return faces;

  std::set<std::string> seen;
  for (int i = 0; i < fonts.object->nfont; ++i) {
    const FcPattern* font = fonts.object->fonts[i];
    FontFace face;
    face.faceName = JapaneseName(font, FC_FAMILY, FC_FAMILYLANG);
    face.fullName = JapaneseName(font, FC_FULLNAME, FC_FULLNAMELANG);
    if (face.fullName.empty()) face.fullName = face.faceName;
    // The first face with a given full name wins; later ones are dropped, as are faces without a
    // name.
    if (face.fullName.empty() || !seen.insert(face.fullName).second) continue;
    // The getters leave these defaults alone when a property is absent, so such a face counts as
    // proportional and raster.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    FcBool outline = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    // The set that was asked for, not one read from the face.
    face.charSet = charSet;
    // Japanese fixed-pitch faces are "dual": full-width characters twice as wide as half-width ones.
    face.pitchAndFamily = spacing == FC_MONO || spacing == FC_DUAL ? kFixedPitch : kVariablePitch;
    face.fontType = outline ? kTrueTypeFontType : kRasterFontType;
    faces.push_back(std::move(face));
  }
  // Orders by the Shift-JIS bytes, not by reading or dictionary order.
  std::sort(faces.begin(), faces.end(), [](const FontFace& a, const FontFace& b) { return a.fullName < b.fullName; });
  return faces;
}

// Opening and closing faces changes the library's own list of them, hence the lock in both.
FT_Face FontSystem::OpenFace(const ResolvedFont& font) {
  std::lock_guard<std::mutex> hold(lock_);
  FT_Face face = nullptr;
  if (FT_New_Face(library_, font.file.c_str(), font.index, &face) != 0) return nullptr;
  return face;
}

void FontSystem::CloseFace(FT_Face face) {
  std::lock_guard<std::mutex> hold(lock_);
  FT_Done_Face(face);
}

std::vector<FontFace> ListFontFaces(int charSet) {
  const std::shared_ptr<FontSystem> system = FontSystem::Get();
  return system ? system->List(charSet) : std::vector<FontFace>{};
}

}  // namespace host
