/*
 * Loads the layout text from the script archive and parses it into a tree that the caller owns.
 */
#include "script/scr_gui/layout_file.h"

#include <cstddef>
#include <cstdint>

#include "core/archive_loading.h"
#include "core/exception_handle.h"
#include "core/xml_parse.h"
#include "game/archives.h"

namespace {

constexpr char kLayoutFileName[] = "config.xml";

}  // namespace

std::unique_ptr<XmlNode> LoadLayoutFile() {
  size_t size = 0;  // the terminator included
  const std::unique_ptr<uint8_t[]> text = ArchiveLoadText(g_ScriptArchive, kLayoutFileName, &size);
  // The parser gets the length without the terminator: 100 bytes of text come with size 101, and
  // 100 is passed.
  std::unique_ptr<XmlNode> root = XmlParse(reinterpret_cast<const char*>(text.get()), size - 1, 1);
  if (!root)
    throw ExceptionHandle()
        .SetSource("layout_file", __LINE__)
        .Format(0, nullptr, "Layout: '%s' is not well-formed.", kLayoutFileName);
  return root;
}
