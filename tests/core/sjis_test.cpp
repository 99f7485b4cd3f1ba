/*
 * Checks that cutting Shift-JIS text to a byte limit keeps characters whole, first as a bare
 * length and then through formatting and copying into fixed buffers.
 */
#include "core/sjis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Sjis, FitLengthNeverSplitsADoubleByteCharacter) {
  struct Case {
    const char* text;
    size_t limit;
    size_t expected;
    const char* what;
  } const cases[] = {
      {"abcdef", 4, 4, "single bytes cut anywhere"},
      {"ab", 4, 2, "shorter than the limit"},
      {"a表b", 2, 1, "the limit falls inside 表"},
      {"a表b", 3, 3, "the limit falls after 表"},
      {"表ソ能", 5, 4, "trail bytes 0x5C are not lead bytes"},
      {"ab\x81", 3, 3, "a lone lead byte at the end stands alone"},
      {"\x81\x81\x81", 2, 2, "a lead byte as trail belongs to the first character"},
  };
  for (const Case& c : cases) EXPECT_EQ(SjisFitLength(c.text, std::strlen(c.text), c.limit), c.expected) << c.what;
}

TEST(Sjis, FormatCutsOnACharacterBoundary) {
  char out[6];
  EXPECT_EQ(SjisFormat(out, sizeof out, "%s", "ab表示"), 4);  // "ab表" is 4 bytes; 示 would need 6
  EXPECT_STREQ(out, "ab表");
  // One byte of the buffer goes to the NUL, so five are usable: a表示 fills them exactly and the b
  // is dropped. The answer is the length written, not the length wanted.
  EXPECT_EQ(SjisFormat(out, sizeof out, "a%sb", "表示"), 5);
  EXPECT_STREQ(out, "a表示");
  EXPECT_EQ(SjisFormat(out, sizeof out, "%d", 12345678), 5);
  EXPECT_STREQ(out, "12345");

  char copy[4];
  EXPECT_EQ(SjisCopy(copy, sizeof copy, "a表示"), 3u);
  EXPECT_STREQ(copy, "a表");
}

}  // namespace
