/*
 * Decodes small LZSS streams and compares the exact bytes, then checks that a short destination
 * ends the decoding with nothing written beyond it.
 */
#include "core/lzss.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct LzssCase {
  const char* what;
  std::string coded;
  std::string decoded;
};

TEST(LzssDecode, DecodesTheReferenceVectors) {
  // Flag bits are used from the lowest up, 1 for a literal and 0 for a two-byte match. In 01 41 EE
  // F2 the literal A lands at ring position 0xFEE; the match names that position with length 2 + 3
  // = 5, rereads the A just written and brings the output to six.
  const LzssCase cases[] = {
      {"eight literals",
       std::string("\xFF"
                   "ABCDEFGH",
                   9),
       "ABCDEFGH"},
      {"a match of 3 at position 0 of the zeroed ring", std::string("\x00\x00\x00", 3), std::string(3, '\0')},
      {"a match overlapping what it writes", std::string("\x01\x41\xEE\xF2", 4), std::string(6, 'A')},
      {"the source ends between the bytes of a match", std::string("\x01\x41\xEE", 3), "A"},
      {"the source ends after a flag byte", std::string("\x00", 1), ""},
      {"a second flag byte after eight items",
       std::string("\xFF"
                   "12345678"
                   "\x01"
                   "9",
                   11),
       "123456789"},
      {"a match from the end of the ring, which starts zeroed whole, wraps to its start",
       std::string("\x00\xFF\xFF", 3), std::string(18, '\0')},
  };
  for (const LzssCase& c : cases) {
    char out[64] = {};
    const size_t written = LzssDecode(out, sizeof out, c.coded.data(), c.coded.size());
    EXPECT_EQ(std::string(out, written), c.decoded) << c.what;
  }
}

TEST(LzssDecode, NeverWritesPastTheDestination) {
  const std::string coded("\x01\x41\xEE\xF2", 4);  // six bytes of output
  char out[8];
  std::memset(out, '#', sizeof out);
  // The literal and three bytes of the match fill the destination; the other two bytes are
  // dropped.
  EXPECT_EQ(LzssDecode(out, 4, coded.data(), coded.size()), 4u);
  EXPECT_EQ(std::string(out, 8), "AAAA####");
  EXPECT_EQ(LzssDecode(out, 0, coded.data(), coded.size()), 0u);
}

}  // namespace
