/*
 * Converts text between code page 932 and UTF-8 through iconv, and offers helpers that measure and
 * compare text without splitting double-byte characters. Both directions run through one Converter
 * class, which copies plain ASCII directly and feeds everything else to iconv in pieces, putting
 * "?" where a piece cannot be converted.
 */
#include "host/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace host {
namespace {

// One converter per direction and thread: iconv descriptors keep shift state and are not thread-safe.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)), from_utf8_(std::string_view(from) == "UTF-8") {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view in) {
    if (IsAscii(in)) return std::string(in);
    std::string out;
    if (!Valid()) {
      // Without a converter each byte outside ASCII becomes its own "?", so a double-byte
      // character gives two.
      for (const char c : in) out += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
      return out;
    }
    // Returns the descriptor to its initial state, since it is reused and the previous text may
    // have ended midway.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char buffer[1024];
    while (src_left > 0) {
      char* dst = buffer;
      size_t dst_left = sizeof buffer;
      const size_t result = iconv(cd_, &src, &src_left, &dst, &dst_left);
      // Output is kept before the result is examined, because a call that fails may already have
      // converted part of the text.
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (result != static_cast<size_t>(-1)) continue;
      // The buffer is full but src has advanced, so the next round goes on from there with an
      // empty buffer.
      if (errno == E2BIG) continue;
      // An invalid sequence, or a character with no counterpart: one "?" for it, and go on after it.
      out += '?';
      do {
        ++src;
        --src_left;
      } while (from_utf8_ && src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80);
    }
    return out;
  }

 private:
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
  bool from_utf8_;  // a UTF-8 character is skipped whole, continuation bytes included
};

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Convert(cp932);
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Convert(utf8);
}

size_t Cp932FitLength(std::string_view text, size_t limit) {
  size_t at = 0;
  while (at < text.size()) {
    // A lead byte with nothing after it counts as one byte. For the bytes 82 A0 41, a limit of 1
    // gives 0, and limits of 2 and 3 give 2 and 3.
    const size_t size = IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    if (at + size > limit) break;
    at += size;
  }
  return at;
}

namespace {

unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto c = static_cast<unsigned char>(a[i]);
    // Both bytes must match: 83 41 and 83 61 differ, though their second bytes are "A" and "a" in
    // ASCII.
    if (IsCp932LeadByte(c) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (FoldAscii(c) != FoldAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace host
