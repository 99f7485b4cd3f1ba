#include "host/encoding.h"

#include <gtest/gtest.h>

namespace {

// Literals of this program are Shift-JIS; u8 literals stay UTF-8.
TEST(Encoding, ConvertsBothWays) {
  struct Case {
    const char* cp932;
    const char* utf8;
  } const cases[] = {
      {"plain ASCII", u8"plain ASCII"},
      {"表ソ能", u8"表ソ能"},  // trail byte 0x5C in each
      {"ＭＳ 明朝", u8"ＭＳ 明朝"},
      {"", u8""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    EXPECT_EQ(host::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
  }
}

TEST(Encoding, BadBytesBecomeQuestionMarks) {
  EXPECT_EQ(host::Cp932ToUtf8("a\x81"), "a?");           // a lead byte with no trail
  EXPECT_EQ(host::Utf8ToCp932("b\xC3"), "b?");           // a cut UTF-8 sequence
  EXPECT_EQ(host::Utf8ToCp932(u8"x\U0001F600y"), "x?y");  // no counterpart in code page 932
}

}  // namespace
