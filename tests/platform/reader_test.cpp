/*
 * Checks the readers that give sound code one view of a file, whether it lies in a pack, in a
 * folder or alone on disk, and the Ogg stream built on top of them. Packs and files are written to
 * a temporary directory from generated bytes, then read back and compared. The main rule tested is
 * independence: a reader keeps its own entry and position, whatever the archive's owner or another
 * reader selects.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/archive_folder.h"
#include "core/archive_loading.h"
#include "platform/archive_reader.h"
#include "platform/file_reader.h"
#include "platform/ogg_stream.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

namespace {

// Each byte is i * 7 + seed cut to 8 bits: seed 1 gives 1, 8, 15. Contents made with seeds 3 and 4
// differ at every position, so a read from the wrong entry cannot pass.
std::string Bytes(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + seed);
  return bytes;
}

// The end of an entry or a file of 1000 bytes, read the same by both readers.
void ExpectThousandByteSpan(Reader* reader, const std::string& bytes) {
  EXPECT_EQ(reader->GetSize(), 1000u);
  // The second argument of Seek is the origin: 0 the start, 1 the current position, 2 the end.
  reader->Seek(0, 2);
  EXPECT_EQ(reader->Tell(), 1000u);
  reader->Seek(800, 0);
  char buffer[300];
  // From 800 only 200 bytes are left of the 300 asked for; the read is cut short and the next one
  // gives 0.
  EXPECT_EQ(reader->Read(buffer, 300), 200u);
  EXPECT_EQ(std::string(buffer, 200), bytes.substr(800, 200));
  EXPECT_EQ(reader->Read(buffer, 300), 0u);
  reader->Seek(-100, 1);
  EXPECT_EQ(reader->Tell(), 900u);
  // 900 - 5000 lies before the start, so the position stops at 0 and reading goes on from there.
  reader->Seek(-5000, 1);
  EXPECT_EQ(reader->Tell(), 0u);
  EXPECT_EQ(reader->Read(buffer, 3), 3u);
  EXPECT_EQ(std::string(buffer, 3), bytes.substr(0, 3));
}

TEST(Readers, ReadTheirSpanToItsEnd) {
  TempDir dir;
  const std::string bytes = Bytes(1000, 1);
  const RefPtr<Archive> pack = OpenPack(
      dir.Write("s.saf", WritePack({{"pad.bin", Bytes(3000, 2), false}, {"bgm/a.ogg", bytes, false}}, PackOptions{})));
  ASSERT_TRUE(pack);
  RefPtr<Reader> in_pack(CreateArchiveReader(pack.get()));
  // The entry was stored as "bgm/a.ogg": the lookup ignores case and takes a backslash for a
  // slash.
  ASSERT_EQ(in_pack->Open("BGM\\A.OGG"), 1);
  ExpectThousandByteSpan(in_pack.get(), bytes);

  RefPtr<Reader> on_disk(CreateFileReader());
  ASSERT_EQ(on_disk->Open(dir.Write("a.ogg", bytes).c_str()), 1);
  ExpectThousandByteSpan(on_disk.get(), bytes);
  EXPECT_EQ(on_disk->Open(dir.File("absent.ogg").c_str()), 0);
  EXPECT_EQ(in_pack->Open("absent.ogg"), 0);
}

TEST(Readers, AnArchiveReaderKeepsItsOwnEntryAndOutlivesThePacksClosing) {
  TempDir dir;
  const std::string a = Bytes(5000, 3);
  const std::string b = Bytes(5000, 4);
  // A plain pointer, because CloseArchive below gives up the owner's reference; a RefPtr would
  // release it a second time.
  Archive* pack = CreateArchive(
      dir.Write("s.saf", WritePack({{"a.ogg", a, false}, {"b.ogg", b, false}, {"z.ogg", a, true}}, PackOptions{}))
          .c_str());
  ASSERT_NE(pack, nullptr);
  RefPtr<Reader> first(CreateArchiveReader(pack));
  RefPtr<Reader> second(CreateArchiveReader(pack));
  ASSERT_EQ(first->Open("a.ogg"), 1);
  ASSERT_EQ(second->Open("b.ogg"), 1);
  EXPECT_EQ(second->Open("z.ogg"), 0) << "a coded entry";
  // Opening again after the refusal starts "b.ogg" at its first byte, as the loop expects.
  ASSERT_EQ(second->Open("b.ogg"), 1);
  ASSERT_EQ(ArchiveSelect(pack, "a.ogg"), 5000u);  // the owner's selection
  char one[100], two[100];
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(first->Read(one, 100), 100u);
    ASSERT_EQ(second->Read(two, 100), 100u);
    EXPECT_EQ(std::string(one, 100), a.substr(i * 100, 100));
    EXPECT_EQ(std::string(two, 100), b.substr(i * 100, 100));
  }
  // A position moved by the reads, say 500 bytes past a multiple of 2048, would leave a remainder
  // of 500.
  EXPECT_EQ(ArchiveTell(pack) % 2048, 0u) << "the owner's position is left alone";
  EXPECT_EQ(CloseArchive(pack), 2) << "both readers hold the pack";
  // The loop took 5 * 100 bytes, so the reader goes on at 500 although the owner has closed the
  // pack.
  ASSERT_EQ(first->Read(one, 100), 100u);
  EXPECT_EQ(std::string(one, 100), a.substr(500, 100));
}

TEST(Readers, AReaderOverAFolderLeavesTheOwnersFileAlone) {
  TempDir dir;
  dir.Write("sound/voice/v1.ogg", Bytes(1000, 5));
  dir.Write("sound/bgm.ogg", Bytes(2000, 6));
  const RefPtr<Archive> folder(CreateFolderArchive(dir.File("sound").c_str()));
  ASSERT_EQ(ArchiveSelect(folder.get(), "BGM.OGG"), 2000u);
  RefPtr<Reader> reader(CreateArchiveReader(folder.get()));
  ASSERT_EQ(reader->Open("VOICE\\V1.OGG"), 1);
  EXPECT_EQ(reader->GetSize(), 1000u);
  // Still the size of "bgm.ogg": opening the voice file through the reader did not change the
  // folder's own selection.
  EXPECT_EQ(folder->GetSize(), 2000u);
}

TEST(OggStreams, OpenOggVorbisOnly) {
  TempDir dir;
  RefPtr<OggStream> tone(CreateOggStream(CreateFileReader()));
  ASSERT_EQ(tone->Open(dir.Write("mono.ogg", EncodeOggTone(44100, 1, 44100)).c_str()), 1);
  EXPECT_EQ(tone->GetFormat().channels, 1);
  EXPECT_EQ(tone->GetFormat().block_align, 2);
  EXPECT_EQ(tone->GetFormat().bytes_per_second, 88200u);
  EXPECT_EQ(tone->GetFormat().bits_per_sample, 16);
  // The length counts decoded bytes, not those of the file: 44100 mono frames of 2 bytes.
  EXPECT_EQ(tone->GetLength(), 88200u);

  std::string not_ogg = EncodeOggTone(8000, 1, 100);
  // An Ogg page starts with "OggS"; one changed letter is enough for the stream to be refused.
  not_ogg[0] = 'X';
  RefPtr<OggStream> refused(CreateOggStream(CreateFileReader()));
  EXPECT_EQ(refused->Open(dir.Write("bad.ogg", not_ogg).c_str()), 0);
  EXPECT_EQ(refused->GetReader()->GetSize(), 0u) << "the reader is closed";
  EXPECT_EQ(refused->Open(dir.Write("empty.ogg", "").c_str()), 0);
  EXPECT_EQ(refused->Open(dir.File("absent.ogg").c_str()), 0);
  EXPECT_EQ(refused->Reserved(), 1);
}

}  // namespace
