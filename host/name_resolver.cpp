/*
 * Walks a file name down from the folder one component at a time, adding to the path the spelling
 * found on disk, so each search happens inside the folder matched before it. SplitComponents cuts
 * the whole name first and can refuse it before the disk is touched. MatchComponent then tries
 * exact spellings and lists the folder only when they fail. The first component without a match
 * ends the walk with an empty string.
 */
#include "host/name_resolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

#include "host/encoding.h"

namespace host {
namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The components of the name, or false when it could leave the folder.
bool SplitComponents(std::string_view name, std::vector<std::string_view>& components) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':' && static_cast<unsigned char>(name[0]) < 0x80) return false;
  size_t start = 0;
  // Runs one step past the last byte so that the end of the name closes the final component just
  // as a separator does.
  for (size_t i = 0; i <= name.size(); ++i) {
    // Steps over both bytes of a double-byte character: in 0x83 0x5C the second byte equals "\"
    // but must not split the name. A lead byte at the very end has no partner and counts as an
    // ordinary byte.
    if (i + 1 < name.size() && IsCp932LeadByte(static_cast<unsigned char>(name[i]))) {
      ++i;
      continue;
    }
    if (i < name.size() && name[i] != '/' && name[i] != '\\') continue;
    const std::string_view component = name.substr(start, i - start);
    start = i + 1;
    if (component == "..") return false;
    if (!component.empty() && component != ".") components.push_back(component);
  }
  return !components.empty();
}

// The on-disk name of the component in folder, or an empty string.
std::string MatchComponent(const std::string& folder, std::string_view component) {
  std::vector<std::string> spellings{std::string(component)};
  if (!IsAscii(component)) spellings.push_back(Cp932ToUtf8(component));
  for (const std::string& spelling : spellings)
    if (Exists(folder + "/" + spelling)) return spelling;

  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return {};
  std::string best;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view on_disk(entry->d_name);
    if (on_disk == "." || on_disk == "..") continue;
    for (const std::string& spelling : spellings) {
      // readdir gives entries in no set order, so keeping the smallest name makes the choice
      // repeatable. The assignment copies the name, because the entry may be overwritten by the
      // next readdir.
      if (EqualIgnoringAsciiCase(on_disk, spelling) && (best.empty() || on_disk < best)) best = on_disk;
    }
  }
  return best;
}

}  // namespace

std::string ResolveFileName(std::string_view folder, std::string_view name) {
  std::vector<std::string_view> components;
  if (!SplitComponents(name, components)) return {};
  std::string path = folder.empty() ? std::string(".") : std::string(folder);
  for (const std::string_view component : components) {
    const std::string found = MatchComponent(path, component);
    if (found.empty()) return {};
    path += '/';
    path += found;
  }
  struct stat info {};
  // Components match files and folders alike, so the kind is checked here: a name that ends at a
  // folder gives an empty string.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return path;
}

}  // namespace host
