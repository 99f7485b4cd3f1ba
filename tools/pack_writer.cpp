/*
 * Builds a whole archive in memory from a flat list of named files. The names are split into a
 * tree of nodes, the tree is numbered breadth first, and each entry is then filled in while its
 * data is appended, so sector numbers come from the length of the output so far. The header and
 * the index go last, into space reserved at the front.
 */
#include "tools/pack_writer.h"

#include <zlib.h>

#include <cstdint>
#include <deque>

#include "core/little_endian.h"
#include "core/sjis.h"

namespace {

constexpr size_t kSector = 2048;

struct Node {
  std::string name;
  bool folder = false;
  const PackFile* file = nullptr;
  std::vector<size_t> children;
  uint32_t index = 0;
};

// An entry is its name field plus three 32-bit numbers: 20 + 12 = 32 bytes in format 5, 12 + 12 =
// 24 in formats 3 and 4, and 4 + 12 = 16 in format 6, which holds a name offset instead of the
// name.
size_t EntrySize(int format) { return format == 5 ? 32 : format == 6 ? 16 : 24; }
size_t NameWidth(int format) { return format == 5 ? 20 : 12; }

std::vector<std::string> SplitName(const std::string& name, int format) {
  std::vector<std::string> parts;
  if (format == 3) return {name};
  size_t start = 0;
  // The loop runs one step past the last byte so that the final component is stored too: "a/b"
  // gives "a" and "b". An empty name, or a slash at either end, throws.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i + 1 < name.size() && IsSjisLeadByte(static_cast<unsigned char>(name[i]))) {
      ++i;  // a double-byte character: its trail byte never separates
      continue;
    }
    if (i == name.size() || name[i] == '/') {
      if (i == start) throw std::invalid_argument("empty path component in '" + name + "'");
      parts.push_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

void PadToSector(std::string& bytes) { bytes.resize((bytes.size() + kSector - 1) / kSector * kSector, '\0'); }

}  // namespace

std::string ZlibCompress(const std::string& data) {
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(size);
  return out;
}

std::string WritePack(const std::vector<PackFile>& files, const PackOptions& options) {
  const int format = options.format;
  if (format < 3 || format > 6) throw std::invalid_argument("format must be 3 to 6");

  // The tree; format 3 is one flat list under the root.
  std::vector<Node> nodes(1);
  nodes[0].folder = true;
  for (const PackFile& file : files) {
    const std::vector<std::string> parts = SplitName(file.name, format);
    size_t at = 0;
    for (size_t p = 0; p + 1 < parts.size(); ++p) {
      // Node 0 is the root and never a child, so 0 can mean not found. Nodes refer to each other
      // by index because push_back may move them.
      size_t found = 0;
      for (size_t child : nodes[at].children) {
        if (nodes[child].folder && nodes[child].name == parts[p]) found = child;
      }
      if (found == 0) {
        nodes.push_back(Node{parts[p], true, nullptr, {}, 0});
        found = nodes.size() - 1;
        nodes[at].children.push_back(found);
      }
      at = found;
    }
    nodes.push_back(Node{parts.back(), false, &file, {}, 0});
    nodes[at].children.push_back(nodes.size() - 1);
  }
  for (const Node& node : nodes) {
    if (&node == &nodes[0]) continue;
    if (format != 6 && node.name.size() > NameWidth(format)) throw std::invalid_argument("name too long: " + node.name);
    // In these formats the index marks a folder in bit 7 of the first name byte.
    if ((format == 4 || format == 5) && node.folder && (static_cast<unsigned char>(node.name[0]) & 0x80)) {
      throw std::invalid_argument("folder name cannot begin with a double-byte character: " + node.name);
    }
  }

  // Breadth first: every folder's children get consecutive entries. Format 3 has no root entry.
  std::vector<size_t> order;
  std::vector<uint32_t> first_child(nodes.size(), 0);
  std::deque<size_t> queue{0};
  if (format != 3) order.push_back(0);
  while (!queue.empty()) {
    const size_t folder = queue.front();
    queue.pop_front();
    // A root holding file a and folder d, with b inside d, is ordered root, a, d, b: the root's
    // children start at entry 1 and d's at 3. In format 3 the files start at entry 0.
    first_child[folder] = static_cast<uint32_t>(order.size());
    for (size_t child : nodes[folder].children) {
      nodes[child].index = static_cast<uint32_t>(order.size());
      order.push_back(child);
      if (nodes[child].folder) queue.push_back(child);
    }
  }
  if (order.size() > 0xFFFF) throw std::invalid_argument("too many entries");

  // Format 6: the name block, the root's empty name first.
  std::string names;
  std::vector<uint32_t> name_offset(nodes.size(), 0);
  if (format == 6) {
    for (size_t n : order) {
      name_offset[n] = static_cast<uint32_t>(names.size());
      names += nodes[n].name;
      names += '\0';
    }
  }

  const size_t entry_size = EntrySize(format);
  const size_t header_size = format == 6 ? 8 : 4;
  std::string bytes(header_size + order.size() * entry_size, '\0');
  bytes += names;
  PadToSector(bytes);

  std::vector<uint8_t> index(order.size() * entry_size, 0);
  for (size_t i = 0; i < order.size(); ++i) {
    const Node& node = nodes[order[i]];
    uint8_t* entry = index.data() + i * entry_size;
    uint32_t first = 0, stored = 0, decoded = 0;
    if (node.folder) {
      // For a folder the three numbers are its first child's entry, 0 and the child count.
      first = first_child[order[i]];
      decoded = static_cast<uint32_t>(node.children.size());
    } else {
      const std::string data = node.file->compress ? ZlibCompress(node.file->data) : node.file->data;
      // The output is a multiple of 2048 here, so the division is exact. If the data starts at
      // sector 1, 3000 bytes fill sectors 1 and 2 and the next file gets 3; an empty file takes no
      // sector and shares its number with the next.
      first = static_cast<uint32_t>(bytes.size() / kSector);
      stored = static_cast<uint32_t>(data.size());
      decoded = node.file->compress ? static_cast<uint32_t>(node.file->data.size()) : 0;
      bytes += data;
      PadToSector(bytes);
    }
    size_t fields = 4;
    if (format == 6) {
      WriteLe32(entry, name_offset[order[i]] | (node.folder ? 0x80000000u : 0));
    } else {
      const size_t width = NameWidth(format);
      std::fill(entry, entry + width, ' ');
      std::copy(node.name.begin(), node.name.end(), entry);
      if (node.folder && i != 0) entry[0] |= 0x80;
      fields = width;
    }
    WriteLe32(entry + fields, first);
    WriteLe32(entry + fields + 4, stored);
    WriteLe32(entry + fields + 8, decoded);
  }

  // Taken only now, because each append above may have moved the buffer.
  auto* out = reinterpret_cast<uint8_t*>(bytes.data());
  out[0] = options.scramble ? 1 : 0;
  out[1] = static_cast<uint8_t>(format);
  WriteLe16(out + 2, static_cast<uint16_t>(order.size()));
  if (format == 6) WriteLe32(out + 4, static_cast<uint32_t>(names.size()));
  if (options.scramble) {
    // The index is scrambled in its own buffer, so the copy into the output has to come after
    // this. The header bytes stay plain.
    ScrambleArchiveIndex(index.data(), order.size(), entry_size, options.table);
    ScrambleArchiveNames(reinterpret_cast<uint8_t*>(bytes.data()) + header_size + index.size(), names.size(),
                         options.table);
  }
  std::copy(index.begin(), index.end(), out + header_size);
  return bytes;
}
