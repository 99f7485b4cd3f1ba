/*
 * Gathers changed rectangles in a list and repaints the subtree inside them. Messages add
 * rectangles from outside; Paint asks the subtree for more, then clears, draws and presents them
 * one by one.
 */
#include "graphics/canvas.h"

#include "graphics/draw_context.h"
#include "graphics/node_message.h"
#include "host/present.h"

int Canvas::OnMessage(int code, intptr_t a, intptr_t b) {
  switch (code) {
    case NODE_ADDDIRTYRECT:
      list_->Add(*reinterpret_cast<const RECT*>(a));
      return 1;
    case NODE_PAINTNOW:
      list_->Add(*reinterpret_cast<const RECT*>(a));
      Paint(reinterpret_cast<host::WindowHandle>(b), 0, nullptr, 1);
      return 1;
    default:
      return Layer::OnMessage(code, a, b);
  }
}

int Canvas::Paint(host::WindowHandle window, int full, DrawContext* context, int copy) {
  if (!target_) return 0;
  DrawContext local;
  if (!context) {
    local.target = target_.get();
    context = &local;
  }
  if (full) {
    ResetList();
    list_->Add(target_rect_);
  }
  // Comes after the reset, which would drop these rectangles, and before the loop that reads them.
  OnMessage(NODE_COLLECTDIRTY, reinterpret_cast<intptr_t>(this), reinterpret_cast<intptr_t>(list_.get()));

  host::DeviceContext* const dc = target_->GetDC();
  for (int i = 0; i < list_->Count(); ++i) {
    RECT& item = list_->Item(i);
    // Cuts the list's own entry, not a copy.
    if (!IntersectRect(item, item, target_rect_)) continue;
    context->clip = item;
    target_->FillRect(&context->clip, 0, 0);
    // Named with its class because a plain Draw would call the derived canvas's override.
    GroupNode::Draw(context);
    if ((copy & 0xFF) != 0 && dc) host::Present(window, *dc->SelectedBitmap(), context->clip);
  }
  return target_->ReleaseDC();
}
