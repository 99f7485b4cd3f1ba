/*
 * Splits a picture code into file names and draws such files onto an image, one call per layer;
 * since later layers cover earlier ones, the order of the names matters.
 */
#include "script/scr_gui/picture_layers.h"

#include <cstring>

#include "game/archives.h"
#include "game/main_window_globals.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"
#include "script/scr_gui/format_string.h"
#include "script/scr_gui/script_image.h"

namespace {

constexpr size_t kPrefixSize = 3;

}  // namespace

std::vector<std::string> PictureLayerNames(const char* code) {
  const size_t length = std::strlen(code);
  if (length != 7 && length != 9) return {};
  const size_t positions = length - kPrefixSize;
  // For BG01203 the base is BG00000 and the overlays are BG01000, BG00200 and BG00003; the zero at
  // the sixth character adds none.
  const std::string base = std::string(code, kPrefixSize) + std::string(positions, '0');
  std::vector<std::string> names{base};
  for (size_t at = kPrefixSize; at < length; ++at) {
    if (code[at] == '0') continue;
    std::string overlay = base;
    overlay[at] = code[at];
    names.push_back(overlay);
  }
  return names;
}

void ComposePictureLayer(Image& target, const std::string& name, int x, const char* kind) {
  const ImageRef image(LoadScriptImage(g_ScriptArchive, name.c_str(), 1));
  // The target is still untouched by this call, so the layers drawn before it remain.
  if (!image) {
    std::string text;
    FormatString(text, "%s:画像ファイル %s がありません。", kind, name.c_str());
    host::ShowMessageBox(g_WindowHandle, text.c_str(), "エラー", host::MessageBoxStyle{});
    return;
  }
  BlitParams params;
  params.flags = BLEND_COPY | BLIT_SRCTRANS;
  target.Blit(x, 0, image.get(), nullptr, nullptr, &params);
}
