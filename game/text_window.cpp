/*
 * Expands a message text into character records on the heap and draws them; the buffer is freed on
 * return, exceptions included.
 */
#include "game/text_window.h"

#include <memory>

void TextWindow::Print(ScriptCommand* context, uint32_t colour, int delay, const char* text,
                       TextWindowCallback on_char, intptr_t word) {
  const auto records = std::make_unique<CharRecord[]>(kCharRecordBufferSize);
  ExpandMessageText(context, records.get(), kCharRecordBufferSize, text);
  DrawRecords(context, colour, delay, records.get(), on_char, word);
}
