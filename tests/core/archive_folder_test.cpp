/*
 * Checks the folder archive, which serves loose files through the same Archive calls as a pack.
 * Each test fills its own temporary folder and opens an archive on it. They cover lookup by name,
 * then selecting, seeking and reading one file, and last what a closed or never opened folder
 * answers. The reading test is one sequence: selection and position carry over from step to step,
 * so moving a line changes later expectations.
 */
#include "core/archive_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "core/archive_loading.h"
#include "core/exception_handle.h"
#include "core/mapped_file.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

namespace {

TEST(ArchiveFolder, LoadsLooseFilesByTheGamesNames) {
  TempDir dir;
  dir.Write("data/sub/x.txt", "loose");
  dir.Write(u8"data/表示.txt", "utf-8 name");
  dir.MakeDir("data/folder.txt");
  dir.Write("secret.txt", "outside");
  const RefPtr<Archive> archive(CreateFolderArchive(dir.File("data").c_str()));
  for (const char* name : {"sub/x.txt", "SUB/X.TXT", "sub\\x.txt"}) {
    EXPECT_EQ(LoadEntry(archive.get(), name), "loose") << name;
    EXPECT_EQ(ArchiveSelect(archive.get(), name), 5u) << name;
  }
  EXPECT_EQ(LoadEntry(archive.get(), "表示.TXT"), "utf-8 name");
  size_t size = 0;
  const auto text = ArchiveLoadText(archive.get(), "SUB\\X.TXT", &size);
  // Five bytes of "loose" plus the NUL that ArchiveLoadText appends and counts.
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(text[5], 0);
  // The first two exist on disk, but one is a folder and the other lies outside "data"; both must
  // look absent.
  for (const char* absent : {"folder.txt", "../secret.txt", "/etc/passwd", "absent.txt"}) {
    EXPECT_EQ(ArchiveExists(archive.get(), absent), 0) << absent;
    EXPECT_EQ(ArchiveSelect(archive.get(), absent), 0u) << absent;
  }
  try {
    ArchiveLoad(archive.get(), "../secret.txt", nullptr);
    ADD_FAILURE() << "loaded a file outside the folder";
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.message, "File not found '../secret.txt'.");
  }
  // Starts nonzero so that the 0 expected below can come only from the call.
  uint32_t count = 9;
  EXPECT_EQ(ArchiveGetIndex(archive.get(), &count), nullptr);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(std::string(ArchiveGetFolder(archive.get())), dir.File("data"));
}

TEST(ArchiveFolder, ReadsTheSelectedFileByPositionAndSector) {
  TempDir dir;
  std::string bytes(5000, '\0');
  // 2048 is no multiple of 251, so sectors begin differently: byte 0 is 0, byte 2048 is 40.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  dir.Write("data/voice.ogg", bytes);
  const RefPtr<Archive> archive(CreateFolderArchive(dir.File("data").c_str()));
  EXPECT_EQ(ArchiveTell(archive.get()), 0u);
  EXPECT_EQ(archive->SeekSector(1, 0), 0);  // nothing open
  ASSERT_EQ(archive->Select("VOICE.OGG"), 1);
  EXPECT_NE(ArchiveGetHandle(archive.get()), nullptr);
  EXPECT_EQ(archive->GetDecodedSize(), 0u);
  EXPECT_EQ(archive->GetCurrentEntry(), nullptr);
  EXPECT_EQ(archive->SeekSector(2, 0), 2);
  EXPECT_EQ(archive->SeekSector(-1, 1), 1);
  // Origin 2 is refused and the position stays at sector 1, as the read from 2048 shows.
  EXPECT_EQ(archive->SeekSector(1, 2), 0);
  char chunk[4];
  ASSERT_EQ(ArchiveReadSelected(archive.get(), chunk, 4), 1);
  EXPECT_EQ(std::string(chunk, 4), bytes.substr(2048, 4));
  EXPECT_EQ(ArchiveTell(archive.get()), 2052u);
  std::string rest(4000, '\0');
  // 2052 + 4000 lies beyond the 5000 bytes, and a read that cannot be filled fails.
  EXPECT_EQ(ArchiveReadSelected(archive.get(), rest.data(), rest.size()), 0) << "past the end";

  std::string whole(6000, '\0');
  size_t read = 0;
  // A null entry stands for the selected file, read from its start whatever the current position.
  EXPECT_EQ(archive->ReadEntry(nullptr, whole.data(), whole.size(), 0, &read), whole.data());
  EXPECT_EQ(whole.substr(0, read), bytes);
  EXPECT_EQ(archive->ReadEntry(nullptr, whole.data(), 100, 0, &read), nullptr);
  EXPECT_EQ(archive->ReadEntryByName("VOICE.OGG", whole.data(), whole.size(), 0, &read), nullptr);

  const std::unique_ptr<MappedFile> mapped = archive->MapEntry("voice.ogg");
  ASSERT_TRUE(mapped);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->Data()), mapped->MappedSize()), bytes);

  // Longer than the 5000 bytes extracted over it, so a tail of "o" would show if the file were not
  // cut.
  const std::string out = dir.Write("old.bin", std::string(9000, 'o'));
  EXPECT_EQ(archive->Extract("Voice.Ogg", out.c_str()), 0);
  EXPECT_EQ(LoadEntry(RefPtr<Archive>(CreateFolderArchive(dir.Path().c_str())).get(), "old.bin"), bytes);
  EXPECT_EQ(archive->Extract("absent", out.c_str()), 1);
  EXPECT_EQ(archive->Extract("voice.ogg", dir.File("no/such/out").c_str()), 2);

  archive->Deselect();
  EXPECT_EQ(archive->GetSize(), 0u);
  EXPECT_EQ(archive->Read(chunk, 1), 0);
}

TEST(ArchiveFolder, UnopenedAndClosedFoldersFindNothing) {
  TempDir dir;
  dir.Write("x.txt", "x");
  const RefPtr<Archive> unopened(CreateFolderArchive(nullptr));
  EXPECT_EQ(ArchiveGetFolder(unopened.get()), nullptr);
  EXPECT_EQ(ArchiveExists(unopened.get(), "x.txt"), 0);

  ArchiveFolder* folder = CreateFolderArchive(dir.Path().c_str());
  ASSERT_EQ(folder->Select("x.txt"), 1);
  // The second reference keeps the object usable after CloseArchive, which gives up one and
  // answers how many are left.
  folder->AddRef();
  EXPECT_EQ(CloseArchive(folder), 1);
  EXPECT_EQ(folder->GetHandle(), nullptr);
  EXPECT_EQ(ArchiveExists(folder, "x.txt"), 0);
  EXPECT_EQ(folder->Release(), 0);

  const RefPtr<Archive> pack = OpenPack(dir.Write("p.saf", WritePack({{"A", "a", false}}, PackOptions{})));
  ASSERT_TRUE(pack);
  EXPECT_EQ(ArchiveGetFolder(pack.get()), nullptr);
}

}  // namespace
