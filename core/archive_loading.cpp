/*
 * Creates the archive class that matches a pack's header and loads entries through the common
 * Archive interface. The load functions share one path: SelectWhole selects the entry and works
 * out its size, the buffer is made or checked, and ReadWhole fills it and ends the selection. The
 * text variants run the same path with one extra byte. ArchiveSelect, ArchiveReadSelected and
 * ArchiveDeselect offer the same steps singly, and their order is the caller's task. A decoded
 * size of 0 marks an entry stored as is throughout.
 */
#include "core/archive_loading.h"

#include <cstring>

#include "core/archive3.h"
#include "core/archive4.h"
#include "core/archive5.h"
#include "core/archive6.h"
#include "core/exception_handle.h"
#include "core/little_endian.h"
#include "host/file.h"

namespace {

[[noreturn]] void ThrowNotFound(const char* name) {
  throw ExceptionHandle()
      .SetSource("archive", __LINE__)
      .Format(0, nullptr, "File not found '%s'.", name != nullptr ? name : "");
}

// Ends the selection on every way out.
struct Deselection {
  Archive* archive;
  ~Deselection() { archive->Deselect(); }
};

// Selects the entry for a whole load; its size, decoded.
size_t SelectWhole(Archive* archive, const char* name) {
  // On success the entry stays selected for ReadWhole, which ends the selection.
  if (archive == nullptr || !archive->Select(name)) ThrowNotFound(name);
  const uint64_t decoded = archive->GetDecodedSize();
  const uint64_t size = decoded != 0 ? decoded : archive->GetSize();
  // Refusing SIZE_MAX leaves room for the extra byte of a text load, so data + extra cannot wrap
  // to 0.
  if (size == 0 || size >= SIZE_MAX) {
    archive->Deselect();
    ThrowNotFound(name);
  }
  return static_cast<size_t>(size);
}

// Loads the selected entry of size bytes into the buffer, ending the selection.
void ReadWhole(Archive* archive, const char* name, void* buffer, size_t size) {
  // ReadDecode and ThrowNotFound can leave by exception, so the selection is ended by a destructor
  // and not by a call at the end.
  const Deselection deselection{archive};
  if (archive->GetDecodedSize() != 0) {
    archive->ReadDecode(buffer, size);
  } else if (!archive->Read(buffer, size)) {
    ThrowNotFound(name);
  }
}

std::unique_ptr<uint8_t[]> LoadNew(Archive* archive, const char* name, size_t extra, size_t* size) {
  const size_t data = SelectWhole(archive, name);
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[data + extra]);
  ReadWhole(archive, name, buffer.get(), data);
  if (extra != 0) buffer[data] = 0;
  // The size includes the terminator: a text of 10 bytes stores 11.
  if (size != nullptr) *size = data + extra;
  return buffer;
}

void* LoadInto(Archive* archive, const char* name, void* buffer, size_t capacity, size_t extra, size_t* size) {
  const size_t data = SelectWhole(archive, name);
  // The terminator must fit as well, so a 10-byte text needs a capacity of 11. ReadWhole is not
  // reached on this path, which is why the selection is ended by hand.
  if (buffer == nullptr || data + extra > capacity) {
    archive->Deselect();
    throw ExceptionHandle()
        .SetSource("archive", __LINE__)
        .Format(0, nullptr, "ArchiveLoad: buffer too small '%s'.", name);
  }
  ReadWhole(archive, name, buffer, data);
  if (extra != 0) static_cast<uint8_t*>(buffer)[data] = 0;
  if (size != nullptr) *size = data + extra;
  return buffer;
}

}  // namespace

Archive* CreateArchive(const char* path) {
  uint8_t header[4];
  {
    // The inner block closes this file before ArchiveOpen opens the path again.
    const std::unique_ptr<host::File> file = host::File::OpenRead(path);
    if (!file || !file->ReadExactAt(0, header, sizeof header)) return nullptr;
  }
  const uint32_t count = ReadLe16(header + 2);
  RefPtr<Archive> archive;
  // The second header byte is the format and the first holds the flags, which the mask removes.
  // The bytes 01 04 read as 0x0401 and select format 4.
  switch (ReadLe16(header) & 0xFF00) {
    case 0x300: {
      archive.reset(new Archive3);
      const size_t bytes = count * size_t{24};
      // Format 3 needs its index buffer before it is opened, sized for 24-byte entries; the other
      // formats allocate their own while loading.
      archive->SetIndexBuffer(std::unique_ptr<uint8_t[]>(new uint8_t[bytes > 0 ? bytes : 1]), bytes);
      break;
    }
    case 0x400:
      archive.reset(new Archive4);
      break;
    case 0x500:
      archive.reset(new Archive5);
      break;
    case 0x600:
      archive.reset(new Archive6);
      break;
    default:
      return nullptr;
  }
  // Until release hands the archive to the caller, RefPtr owns it, so a failed or throwing open
  // does not leak it.
  if (!archive->ArchiveOpen(path)) return nullptr;
  return archive.release();
}

std::unique_ptr<uint8_t[]> ArchiveLoad(Archive* archive, const char* name, size_t* size) {
  return LoadNew(archive, name, 0, size);
}

void* ArchiveLoad(Archive* archive, const char* name, void* buffer, size_t capacity, size_t* size) {
  return LoadInto(archive, name, buffer, capacity, 0, size);
}

std::unique_ptr<uint8_t[]> ArchiveLoadText(Archive* archive, const char* name, size_t* size) {
  return LoadNew(archive, name, 1, size);
}

void* ArchiveLoadText(Archive* archive, const char* name, void* buffer, size_t capacity, size_t* size) {
  return LoadInto(archive, name, buffer, capacity, 1, size);
}

int ArchiveExists(Archive* archive, const char* name) {
  // The test goes through Select, so it replaces a selection the caller had made.
  if (archive == nullptr || !archive->Select(name)) return 0;
  archive->Deselect();
  return 1;
}

uint64_t ArchiveSelect(Archive* archive, const char* name) {
  if (archive == nullptr || !archive->Select(name)) return 0;
  const uint64_t decoded = archive->GetDecodedSize();
  // An entry with both sizes 0 answers 0 like an absent one, although it has been selected.
  return decoded != 0 ? decoded : archive->GetSize();
}

int ArchiveReadSelected(Archive* archive, void* buffer, size_t count) {
  if (archive == nullptr) return 0;
  const uint64_t decoded = archive->GetDecodedSize();
  if (decoded == 0) return archive->Read(buffer, count);
  // A coded entry is decoded from its start on each call. With 1000 decoded bytes, two reads of
  // 300 both give the first 300, whereas an entry stored as is continues from the current
  // position.
  if (count >= decoded) {
    archive->ReadDecode(buffer, count);
    return 1;
  }
  // Fewer bytes than the entry decodes to: decode it whole aside and hand over the first count.
  std::unique_ptr<uint8_t[]> whole(new uint8_t[static_cast<size_t>(decoded)]);
  archive->ReadDecode(whole.get(), static_cast<size_t>(decoded));
  std::memcpy(buffer, whole.get(), count);
  return 1;
}

void ArchiveDeselect(Archive* archive) {
  if (archive != nullptr) archive->Deselect();
}

host::File* ArchiveGetHandle(Archive* archive) { return archive != nullptr ? archive->GetHandle() : nullptr; }

uint32_t ArchiveTell(Archive* archive) { return archive != nullptr ? archive->Tell() : 0; }

const uint8_t* ArchiveGetIndex(Archive* archive, uint32_t* count) {
  if (archive == nullptr) {
    if (count != nullptr) *count = 0;
    return nullptr;
  }
  return archive->GetIndex(count);
}

int32_t CloseArchive(Archive* archive) {
  if (archive == nullptr) return 0;
  // Closing comes before the release, so other holders of a reference are left with a closed
  // archive.
  archive->Close();
  // This may drop the last reference, so the archive must not be used after it.
  return archive->Release();
}
