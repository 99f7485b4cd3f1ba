/*
 * Draws one character as text output: the painter splits the character into bytes once, and
 * LayOutChar is given the painter to put them on the image with.
 */
#include "graphics/char_layout.h"
#include "graphics/image.h"
#include "host/device_context.h"

namespace {

// The GDI path: the character as text output, with a transparent background, in the pass's colour.
class TextOutPainter : public CharPainter {
 public:
  explicit TextOutPainter(int character) {
    // 0x82A0 becomes the bytes 0x82, 0xA0 with length 2; 0x41 stays one byte and the length keeps
    // its initial 1.
    if ((character & 0xFFFF) > 0xFF) {
      bytes_[0] = static_cast<char>(character >> 8);
      bytes_[1] = static_cast<char>(character);
      length_ = 2;
    } else {
      bytes_[0] = static_cast<char>(character);
    }
  }

  void Paint(host::DeviceContext* dc, int x, int y, uint32_t colour) override {
    dc->SetBackgroundMode(host::BackgroundMode::Transparent);
    dc->SetTextColour(colour);
    dc->DrawText(x, y, bytes_, length_);
  }

 private:
  char bytes_[2] = {};
  size_t length_ = 1;
};

}  // namespace

int Image::DrawChar(TextState* state, int character) {
  TextOutPainter painter(character);
  return LayOutChar(this, state, character, painter);
}
