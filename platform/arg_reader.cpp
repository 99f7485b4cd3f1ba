#include "platform/arg_reader.h"

#include "core/sjis.h"
#include "host/message_box.h"
#include "host/process.h"

namespace {

constexpr int kEnd = -1;

// Collects a token into the buffer, cut at 255 bytes on a character boundary: the rest is skipped.
class TokenBuilder {
 public:
  explicit TokenBuilder(char* buffer) : buffer_(buffer) {}

  void Add(char c) {
    if (full_) return;
    if (length_ == ArgReader::kTokenSize - 1) {
      full_ = true;
      if (lead_pending_) --length_;  // its trail byte does not fit
      return;
    }
    buffer_[length_++] = c;
    lead_pending_ = !lead_pending_ && IsSjisLeadByte(static_cast<unsigned char>(c));
  }

  char* Finish() {
    buffer_[length_] = '\0';
    return buffer_;
  }

 private:
  char* buffer_;
  size_t length_ = 0;
  bool full_ = false;
  bool lead_pending_ = false;  // the last byte kept is a lead byte whose trail is still to come
};

class TextSource {
 public:
  explicit TextSource(const char*& cursor) : cursor_(cursor) {}
  int Peek() const { return *cursor_ == '\0' ? kEnd : static_cast<unsigned char>(*cursor_); }
  void Advance() { ++cursor_; }

 private:
  const char*& cursor_;
};

// The rules both readers share; with lines, a newline separates tokens and ends a quoted part too. Answers
// false at the end of the source, before any token.
template <typename Source>
bool Collect(Source& source, char* buffer, bool lines) {
  const auto separates = [lines](int c) { return c == ' ' || c == '\t' || (lines && c == '\n'); };
  while (separates(source.Peek())) source.Advance();
  if (source.Peek() == kEnd) return false;

  TokenBuilder token(buffer);
  for (;;) {
    const int c = source.Peek();
    if (c == kEnd) break;
    source.Advance();
    if (separates(c)) break;
    if (c == '\\') {
      if (source.Peek() == '"') {
        source.Advance();
        token.Add('"');
      } else {
        token.Add('\\');
      }
      continue;
    }
    if (c != '"') {
      token.Add(static_cast<char>(c));
      continue;
    }
    bool line_ended = false;
    for (int q = source.Peek(); q != kEnd; q = source.Peek()) {
      source.Advance();
      if (q == '"') break;
      if (lines && q == '\n') {
        line_ended = true;
        break;
      }
      token.Add(static_cast<char>(q));
    }
    if (line_ended) break;
  }
  token.Finish();
  return true;
}

}  // namespace

ArgReader::ArgReader(const char* text)
    : token_(std::make_unique<char[]>(kTokenSize)), cursor_(text != nullptr ? text : "") {}

ArgReader::~ArgReader() = default;

const char* ArgReader::Next() {
  for (;;) {
    if (mode_ == 0) return nullptr;
    if (mode_ == 1) {
      const char* token = NextInString();
      if (token == nullptr) return nullptr;
      if (token[0] != '@') return token;
      file_ = ResponseFile::Open(token + 1);
      if (file_ == nullptr) {
        char text[ArgReader::kTokenSize + 32];
        SjisFormat(text, sizeof text, "File not found '%s'", token + 1);
        const host::MessageBoxStyle style{host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning, 0};
        host::ShowMessageBox(nullptr, text, "Error", style);
        host::ExitProcess(1);
      }
      mode_ = 2;
    }
    if (ReadToken(token_.get(), *file_) != nullptr) return token_.get();
    file_.reset();
    mode_ = 1;
  }
}

const char* ArgReader::NextInString() {
  TextSource source(cursor_);
  if (!Collect(source, token_.get(), false)) {
    mode_ = 0;
    return nullptr;
  }
  return token_.get();
}

char* ReadToken(char* buffer, ResponseFile& file) { return Collect(file, buffer, true) ? buffer : nullptr; }
