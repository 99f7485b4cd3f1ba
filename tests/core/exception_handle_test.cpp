/*
 * Tests the exception object that carries a source name, a line, a type, a pointer and a formatted
 * message. SetSource and Format are chained on a temporary, which is then thrown or copied, and
 * the fields are read back. Source and message are each limited to 255 bytes.
 */
#include "core/exception_handle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ExceptionHandle, BuiltAndThrownByValue) {
  try {
    // The first two arguments of Format become type and pointer; the rest build the message.
    throw ExceptionHandle().SetSource("archive", 42).Format(0, nullptr, "ArchiveOpen: File not found '%s'.", "x.saf");
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "archive");
    EXPECT_EQ(error.line, 42);
    EXPECT_EQ(error.pointer, nullptr);
    EXPECT_STREQ(error.message, "ArchiveOpen: File not found 'x.saf'.");
    EXPECT_EQ(error.type, 0);
    return;
  }
  FAIL() << "nothing thrown";
}

TEST(ExceptionHandle, LongTextsAreCutTo255BytesOnACharacterBoundary) {
  const std::string ascii(400, 'm');
  const ExceptionHandle a = ExceptionHandle().SetSource(ascii.c_str(), 1).Format(1, nullptr, "%s", ascii.c_str());
  EXPECT_EQ(std::strlen(a.source), 255u);
  EXPECT_EQ(std::strlen(a.message), 255u);
  EXPECT_EQ(a.type, 1);

  // 'x' then double-byte characters: byte 255 would be the lead byte of a character cut in half.
  std::string wide = "x";
  for (int i = 0; i < 200; ++i) wide += "表";
  // One byte for 'x' plus 127 two-byte characters gives exactly 255, so nothing is split.
  const ExceptionHandle b = ExceptionHandle().SetSource("s", 2).Format(0, nullptr, "%s", wide.c_str());
  EXPECT_EQ(std::strlen(b.message), 255u);
  // Without the 'x', 127 characters end at byte 254 and the next would lose its second half, so it
  // is dropped whole. The numbers need a compiler setting that encodes the character in two bytes.
  const ExceptionHandle c = ExceptionHandle().SetSource("s", 2).Format(0, nullptr, "%s", wide.c_str() + 1);
  EXPECT_EQ(std::strlen(c.message), 254u);
  EXPECT_EQ(std::string(c.message).substr(252), "表");
}

}  // namespace
