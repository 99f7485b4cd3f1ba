/*
 * Builds the table from voice letters to face icons and searches it. The table keeps the order of
 * the layout file, so when two faces share a letter the earlier one wins.
 */
#include "script/scr_gui/back_log_faces.h"

#include <memory>

#include "core/diagnostics.h"
#include "core/xml_node.h"
#include "script/scr_gui/layout_file.h"
#include "script/scr_gui/layout_text.h"

namespace {

// "%s": the first byte of the first word.
bool ScanLetter(const XmlAttribute* chr, char* letter) {
  if (chr == nullptr) return false;
  const size_t first = chr->value.find_first_not_of(" \t\r\n\v\f");
  // Leading white space is passed over: " ab" gives 'A'.
  if (first == std::string::npos) return false;
  const char c = chr->value[first];
  *letter = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return true;
}

}  // namespace

std::vector<BackLogFace> ReadBackLogFaces() {
  std::vector<BackLogFace> faces;
  const std::unique_ptr<XmlNode> root = LoadLayoutFile();
  const XmlNode* system = root->GetChild("system");
  const XmlNode* backlog = system != nullptr ? system->GetChild("backlog") : nullptr;
  if (backlog == nullptr) {
    DebugPrintf("config.xml: 'system' has no 'backlog'\n");
    return faces;
  }
  for (const XmlNode* face : backlog->GetChildren("face")) {
    BackLogFace entry;
    // Both values must scan before the entry is kept; without a letter the number is not even
    // tried.
    if (!ScanLetter(face->GetAttribute("chr"), &entry.letter) || ScanLayoutInts(*face, "number", &entry.icon, 1) != 1) {
      DebugPrintf("config.xml: a 'system/backlog/face' without chr or number is left out\n");
      continue;
    }
    faces.push_back(entry);
  }
  return faces;
}

int FindBackLogFace(const std::vector<BackLogFace>& faces, std::string_view voice) {
  // front() needs a non-empty view. The comparison is exact, so the voice must already be
  // upper-cased, as BackLogEntry keeps it.
  if (voice.empty()) return -1;
  for (const BackLogFace& face : faces)
    if (face.letter == voice.front()) return face.icon;
  return -1;
}
