#include "core/inflate_entry.h"

#include <zlib.h>

#include <climits>

const char* InflateStream(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, size_t* written) {
  // zlib counts its input and output room in uInt, so a larger size would be cut by the casts.
  if (in_size > UINT_MAX || out_size > UINT_MAX) return "???";
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return "???";
  stream.next_in = const_cast<Bytef*>(in);
  stream.avail_in = static_cast<uInt>(in_size);
  stream.next_out = out;
  stream.avail_out = static_cast<uInt>(out_size);
  int result = Z_OK;
  // One call decodes it all when the output has room; go on only while it still makes progress.
  do {
    const uLong before = stream.total_out + stream.total_in;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result == Z_OK && stream.total_out + stream.total_in == before) break;
  } while (result == Z_OK);
  const char* reason = nullptr;
  // Input that stops early and output that fills up both end here, without Z_STREAM_END.
  if (result != Z_STREAM_END) reason = stream.msg != nullptr ? stream.msg : "???";
  if (written != nullptr) *written = stream.total_out;
  inflateEnd(&stream);
  return reason;
}

const char* InflateEntry(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected) {
  size_t written = 0;
  const char* reason = InflateStream(in, in_size, out, out_size, &written);
  if (reason == nullptr && written != expected) reason = "???";
  return reason;
}
