/*
 * Reads the "system" element of the layout into globals: hero names, title menu position, ending
 * credit number, music names and character positions. ReadSystemConfig loads the tree, empties the
 * position lists and then gives the element to one reader for each kind of value. Child and
 * Attribute trace a missing piece and answer null, on which the reader skips it, so a single value
 * keeps what it held before the call.
 */
#include "script/scr_gui/system_config.h"

#include <cstring>
#include <memory>

#include "core/diagnostics.h"
#include "core/xml_node.h"
#include "script/scr_gui/layout_file.h"
#include "script/scr_gui/layout_text.h"
#include "script/scr_gui/system_data.h"
#include "script/script_util.h"

int g_TitleMenuX = 0;
int g_TitleMenuY = 0;
int g_EndingCredits = 0;
std::string g_TitleBgm;
std::string g_CgModeBgm;
std::vector<CharPosition> g_ChrPositions;
std::vector<CharPosition> g_ChlPositions;

namespace {

// A missing piece of the layout is not fatal: the value it sets keeps its default. The trace names it for
// whoever writes the file.
const XmlNode* Child(const XmlNode& parent, const char* path, const char* name) {
  const XmlNode* child = parent.GetChild(name);
  if (child == nullptr) DebugPrintf("config.xml: '%s' has no '%s'\n", path, name);
  return child;
}

const char* Attribute(const XmlNode& element, const char* path, const char* name) {
  const XmlAttribute* attribute = element.GetAttribute(name);
  if (attribute == nullptr) {
    DebugPrintf("config.xml: '%s' has no attribute '%s'\n", path, name);
    return nullptr;
  }
  // The text belongs to the tree, so the pointer is good only while root in ReadSystemConfig
  // lives.
  return attribute->value.c_str();
}

// Scans "%d" into first, or "%d,%d" into first and second; a number that does not scan keeps its value.
void ScanNumbers(const XmlNode& element, const char* path, const char* name, int& first, int* second) {
  const char* text = Attribute(element, path, name);
  if (text == nullptr) return;
  // Starting from the current values is what preserves a number that does not scan: "120" for a
  // menu at 30,40 gives 120,40.
  int values[] = {first, second != nullptr ? *second : 0};
  const int count = second != nullptr ? 2 : 1;
  if (ScanIntList(text, values, count) != count)
    DebugPrintf("config.xml: '%s' %s \"%s\" does not scan\n", path, name, text);
  first = values[0];
  if (second != nullptr) *second = values[1];
}

void ReadNames(const XmlNode& system) {
  const XmlNode* name = Child(system, "system", "name");
  if (name == nullptr) return;
  if (const char* first = Attribute(*name, "system/name", "first")) SetHeroName(g_SystemData.family_name, first);
  if (const char* last = Attribute(*name, "system/name", "last")) SetHeroName(g_SystemData.given_name, last);
}

void ReadMusic(const XmlNode& system) {
  for (const XmlNode* bgm : system.GetChildren("bgm")) {
    const char* mode = Attribute(*bgm, "system/bgm", "mode");
    if (mode == nullptr) continue;
    std::string* music = std::strcmp(mode, "title") == 0    ? &g_TitleBgm
                         : std::strcmp(mode, "cgmode") == 0 ? &g_CgModeBgm
                                                            : nullptr;
    // Another mode is passed over without a trace. When two elements share a mode, the later one
    // that has a name wins.
    if (music == nullptr) continue;
    if (const char* name = Attribute(*bgm, "system/bgm", "name")) *music = name;
  }
}

void ReadPositions(const XmlNode& system, const char* section, std::vector<CharPosition>& positions) {
  positions.clear();
  // The section is optional, so it is fetched directly and not through Child, which would trace
  // its absence.
  const XmlNode* list = system.GetChild(section);
  if (list == nullptr) return;
  const std::string path = std::string("system/") + section + "/pos";
  for (const XmlNode* pos : list->GetChildren("pos")) {
    const char* name = Attribute(*pos, path.c_str(), "name");
    const char* x = Attribute(*pos, path.c_str(), "x");
    // Both attributes are looked up before this test, so an entry lacking both is traced for each.
    // Such an entry is dropped and the rest of the list is still read.
    if (name == nullptr || x == nullptr) continue;
    CharPosition position;
    // Only the first character of the name counts: "taro" is stored as 'T'.
    position.letter = AsciiUpper(name[0]);  // "*" stays itself
    ScanIntList(x, &position.x, 1);
    positions.push_back(position);
  }
}

}  // namespace

void ReadSystemConfig() {
  const std::unique_ptr<XmlNode> root = LoadLayoutFile();
  // The lists are emptied before "system" is looked up, so a layout without it leaves them empty
  // instead of holding the positions of an earlier read. If loading throws, they stay untouched.
  g_ChrPositions.clear();
  g_ChlPositions.clear();
  const XmlNode* system = Child(*root, root->name().c_str(), "system");
  if (system == nullptr) return;

  ReadNames(*system);
  if (const XmlNode* title = Child(*system, "system", "title"))
    ScanNumbers(*title, "system/title", "menu", g_TitleMenuX, &g_TitleMenuY);
  if (const XmlNode* ending = Child(*system, "system", "ending"))
    ScanNumbers(*ending, "system/ending", "credit", g_EndingCredits, nullptr);
  ReadMusic(*system);
  ReadPositions(*system, "chr", g_ChrPositions);
  ReadPositions(*system, "chl", g_ChlPositions);
}
