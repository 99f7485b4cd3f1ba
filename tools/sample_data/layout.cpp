/*
 * Turns the text of the config into a Layout of plain numbers and strings. ReadLayout goes from
 * the root to each section it needs, and Child, Attribute and Numbers throw at the first thing
 * that is absent or does not scan, so no half-filled Layout is returned. Repeated elements are
 * different: a list with none of them is simply left empty.
 */
#include "tools/sample_data/layout.h"

#include <memory>
#include <stdexcept>

#include "core/xml_parse.h"
#include "script/scr_gui/layout_text.h"

namespace {

const XmlNode& Child(const XmlNode& node, const char* name) {
  const XmlNode* child = node.GetChild(name);
  if (child == nullptr) throw std::runtime_error("config.xml: no <" + std::string(name) + "> in <" + node.name() + ">");
  return *child;
}

std::string Attribute(const XmlNode& node, const char* name) {
  const XmlAttribute* attribute = node.GetAttribute(name);
  if (attribute == nullptr) throw std::runtime_error("config.xml: <" + node.name() + "> has no " + name);
  return attribute->value;
}

// The attribute's comma-separated numbers, read as the game reads them; throws unless all `count` are there.
std::vector<int> Numbers(const XmlNode& node, const char* name, size_t count) {
  std::vector<int> numbers(count);
  // When the attribute is absent, the call to Attribute inside the message throws first, so the
  // report says that it is missing instead of quoting a bad value.
  if (ScanLayoutInts(node, name, numbers.data(), static_cast<int>(count)) != static_cast<int>(count)) {
    throw std::runtime_error("config.xml: " + std::string(name) + "=\"" + Attribute(node, name) + "\"");
  }
  return numbers;
}

// The braces fill ButtonPlace by position, so the order of its fields is also the order of the
// eight numbers in the attribute.
ButtonPlace Button(const XmlNode& node, const char* name) {
  const std::vector<int> n = Numbers(node, name, 8);
  return {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};
}

AlbumLayout Album(const XmlNode& node) {
  AlbumLayout album;
  album.thumb_width = Numbers(node, "width", 1)[0];
  album.thumb_height = Numbers(node, "height", 1)[0];
  const std::vector<int> strip = Numbers(node, "thumbsize", 2);
  album.lit_column = strip[0];
  album.row_step = strip[1];
  album.exit = Button(node, "exit");
  album.prev = Button(node, "prev");
  album.next = Button(node, "next");
  for (const XmlNode* page : node.GetChildren("page")) {
    // Added before its entries are read, so a page without any still holds its place and later
    // pages keep their numbers.
    album.pages.emplace_back();
    for (const XmlNode* cg : page->GetChildren("cg")) {
      const std::vector<int> pos = Numbers(*cg, "pos", 2);
      const std::string text = cg->GetText();
      // An entry without text is kept with no codes and still counts in EntryCount.
      album.pages.back().push_back({pos[0], pos[1], Attribute(*cg, "flag"),
                                    text.empty() ? std::vector<std::string>{} : SplitCommaList(text)});
    }
  }
  return album;
}

}  // namespace

size_t AlbumLayout::EntryCount() const {
  size_t count = 0;
  for (const auto& page : pages) count += page.size();
  return count;
}

Layout ReadLayout(const std::string& config) {
  const std::unique_ptr<XmlNode> root = XmlParse(config.c_str(), config.size(), 1);
  if (!root) throw std::runtime_error("config.xml does not parse");
  const XmlNode& system = Child(*root, "system");
  Layout layout;
  const std::vector<int> menu = Numbers(Child(system, "title"), "menu", 2);
  layout.menu_x = menu[0];
  layout.menu_y = menu[1];
  layout.ending_credits = Numbers(Child(system, "ending"), "credit", 1)[0];
  for (const XmlNode* pos : Child(system, "chr").GetChildren("pos")) {
    // Only the first character of the name is kept.
    layout.chr_positions.emplace_back(Attribute(*pos, "name").at(0), Numbers(*pos, "x", 1)[0]);
  }
  for (const XmlNode* face : Child(system, "backlog").GetChildren("face")) {
    layout.faces.emplace_back(Attribute(*face, "chr").at(0), Numbers(*face, "number", 1)[0]);
  }
  layout.album = Album(Child(*root, "cgalbum"));
  // Both sections go through Album, so the replay needs the same sizes and three buttons as the
  // album.
  layout.replay = Album(Child(*root, "sceneplay"));
  return layout;
}
