#include "graphics/decode_jpeg.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include <memory>

#include "core/diagnostics.h"
#include "graphics/image.h"
#include "graphics/image_limits.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"

namespace {

// The error manager with the jump back to DecodeJpeg beside it; `manager` comes first, so the library's
// pointer to it is a pointer to the whole.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  void (*emitMessage)(j_common_ptr, int);  // the library's own
  bool dataEnded;  // the decoder has run out of data: past the end, or into a marker
};

// The source manager over the data in memory, with the data beside it.
struct JpegSource {
  jpeg_source_mgr manager;
  const uint8_t* data;
  size_t size;
  bool supplied;  // the data have been handed out; from now on only end markers follow
};

// Everything of one decode that outlives a jump back from a library error lives here, on the heap.
struct JpegDecode {
  jpeg_decompress_struct info;
  JpegErrors errors;
  JpegSource source;
  PackedDib dib;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, text);
  host::MessageBoxStyle style;
  style.icon = host::MessageBoxIcon::Error;
  host::ShowMessageBox(nullptr, text, "JPEG Library Error", style);
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void OutputMessage(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, text);
  DebugPrintf("JPEG: %s\n", text);
}

void EmitMessage(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  if (level < 0 && (errors->manager.msg_code == JWRN_JPEG_EOF || errors->manager.msg_code == JWRN_HIT_MARKER))
    errors->dataEnded = true;
  errors->emitMessage(info, level);
}

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

// The data once; past their end an end-of-image marker, again and again, so a picture cut short ends where
// it is cut instead of reading its start again.
boolean FillInputBuffer(j_decompress_ptr info) {
  static const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  if (!source->supplied && source->size > 0) {
    source->supplied = true;
    source->manager.next_input_byte = source->data;
    source->manager.bytes_in_buffer = source->size;
    return TRUE;
  }
  source->supplied = true;
  WARNMS(info, JWRN_JPEG_EOF);
  source->manager.next_input_byte = kEndOfImage;
  source->manager.bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

// A skip past the end of the data stops there.
void SkipInputData(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  jpeg_source_mgr& manager = *info->src;
  while (static_cast<unsigned long>(count) > manager.bytes_in_buffer) {
    count -= static_cast<long>(manager.bytes_in_buffer);
    manager.bytes_in_buffer = 0;
    if (reinterpret_cast<JpegSource*>(info->src)->supplied) return;
    FillInputBuffer(info);
  }
  manager.next_input_byte += count;
  manager.bytes_in_buffer -= static_cast<size_t>(count);
}

constexpr long kMaxJpegMemory = 256L << 20;

// The decode proper; a library error leaves it by a jump, so no local here needs destroying.
bool Decode(JpegDecode* d) {
  jpeg_decompress_struct& info = d->info;
  jpeg_create_decompress(&info);
  // A picture in several scans is held whole while it decodes; a lying header must not claim gigabytes.
  info.mem->max_memory_to_use = kMaxJpegMemory;
  d->source.manager.init_source = InitSource;
  d->source.manager.fill_input_buffer = FillInputBuffer;
  d->source.manager.skip_input_data = SkipInputData;
  d->source.manager.resync_to_restart = jpeg_resync_to_restart;
  d->source.manager.term_source = TermSource;
  info.src = &d->source.manager;

  jpeg_read_header(&info, TRUE);
  if (!ImageSideInRange(info.image_width) || !ImageSideInRange(info.image_height)) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || !ImageSideInRange(info.output_width) || !ImageSideInRange(info.output_height))
    return false;

  DibHeader header;
  header.width = static_cast<int32_t>(info.output_width);
  header.height = static_cast<int32_t>(info.output_height);
  header.bitCount = 24;
  header.sizeImage = static_cast<uint32_t>(DibRowSize(header.width, 24) * info.output_height);
  d->dib = PackedDib::Make(header, 0);
  if (!d->dib) return false;

  JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * 3, 1);
  // A picture in one scan is decoded as the data come: once they are used up (cut short, or a height
  // beyond them), the row of blocks being decoded is the last with anything of the picture, and the rows
  // below it stay 0.
  const bool oneScan = !jpeg_has_multiple_scans(&info);
  const JDIMENSION blockRows = static_cast<JDIMENSION>(info.max_v_samp_factor * DCTSIZE);
  while (info.output_scanline < info.output_height) {
    if (oneScan && d->errors.dataEnded && info.output_scanline % blockRows == 0) break;
    const int y = static_cast<int>(info.output_scanline);
    if (jpeg_read_scanlines(&info, line, 1) != 1) break;
    const JSAMPLE* in = line[0];
    uint8_t* out = d->dib.MemoryRow(header.height - 1 - y);
    for (int x = 0; x < header.width; ++x, in += 3, out += 3) {
      out[0] = in[2];
      out[1] = in[1];
      out[2] = in[0];
    }
  }
  if (info.output_scanline < info.output_height)
    jpeg_abort_decompress(&info);
  else
    jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

PackedDib DecodeJpeg(const void* data, size_t size) {
  const auto d = std::make_unique<JpegDecode>();
  d->source.data = static_cast<const uint8_t*>(data);
  d->source.size = data != nullptr ? size : 0;
  d->info.err = jpeg_std_error(&d->errors.manager);
  d->errors.manager.error_exit = ErrorExit;
  d->errors.manager.output_message = OutputMessage;
  d->errors.emitMessage = d->errors.manager.emit_message;
  d->errors.manager.emit_message = EmitMessage;
  if (setjmp(d->errors.jump)) {
    jpeg_destroy_decompress(&d->info);
    return {};
  }
  const bool decoded = Decode(d.get());
  jpeg_destroy_decompress(&d->info);
  return decoded ? std::move(d->dib) : PackedDib();
}

Image* DecodeJpegToImage16(const void* data, size_t size) {
  const PackedDib dib = DecodeJpeg(data, size);
  if (!dib) return nullptr;
  ImageRef image(CreateImage(16));
  return image->LoadDib(dib.Data(), dib.Size(), nullptr) ? image.release() : nullptr;
}
