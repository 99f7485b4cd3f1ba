/*
 * Keeps one queue of posted messages for the whole program and hands them out in order, making up
 * a paint message when nothing else is left. Posts enter through Enqueue, which wakes whoever
 * waits. PeekMessage takes the next message, TranslateMessage may add typed characters behind it,
 * and DispatchMessage calls the window's procedure. SendMessage skips the queue and calls the
 * procedure directly.
 */
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "host/clock.h"
#include "host/encoding.h"
#include "host/window.h"
#include "host/window_backend.h"

namespace host {
namespace {

struct Queue {
  std::mutex lock;
  std::condition_variable posted;
  std::deque<Message> messages;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Paints are never queued but found from the first visible window with a non-empty invalid area.
// That area is not cleared here, so the same paint comes back until something empties it. Pass
// null just to ask.
bool PaintWaits(Message* paint) {
  for (WindowHandle handle : LiveWindows()) {
    const NativeWindow* window = WindowRecord(handle);
    if (!window->visible || window->invalid.right <= window->invalid.left ||
        window->invalid.bottom <= window->invalid.top)
      continue;
    if (paint != nullptr) {
      *paint = Message{};
      paint->window = handle;
      paint->message = msg::kPaint;
      paint->time = TimeGetTime();
    }
    return true;
  }
  return false;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+3042, for example, becomes the three bytes E3 81 82.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

void Enqueue(const Message& message) {
  Queue& queue = TheQueue();
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    std::deque<Message>& messages = queue.messages;
    // Only the latest position of the pointer matters, as long as nothing came after it.
    if (message.message == msg::kMouseMove && !messages.empty() && messages.back().message == msg::kMouseMove &&
        messages.back().window == message.window) {
      messages.back() = message;
    } else {
      messages.push_back(message);
    }
  }
  // There are two kinds of waiter: WaitForPost sleeps on this condition, while WaitMessage sleeps
  // in the backend and needs the call below.
  queue.posted.notify_all();
  Backend().Wake();
}

void DropQueued(WindowHandle window) {
  Queue& queue = TheQueue();
  std::lock_guard<std::mutex> hold(queue.lock);
  std::deque<Message>& messages = queue.messages;
  // erase returns the element after the removed one, so the iterator steps on only when a message
  // is kept.
  for (auto it = messages.begin(); it != messages.end();) it = it->window == window ? messages.erase(it) : it + 1;
}

// True does not promise that PeekMessage will deliver something, since it skips messages whose
// window is gone.
bool AnythingQueued() {
  Queue& queue = TheQueue();
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    if (!queue.messages.empty()) return true;
  }
  return PaintWaits(nullptr);
}

void WaitForPost(uint32_t timeout_ms) {
  Queue& queue = TheQueue();
  std::unique_lock<std::mutex> hold(queue.lock);
  // The condition is tested before sleeping and after each wake-up, so a message already queued
  // returns at once and a stray wake-up does not end the wait. Waiting paints are not considered.
  queue.posted.wait_for(hold, std::chrono::milliseconds(timeout_ms), [&] { return !queue.messages.empty(); });
}

bool PostMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  Message posted;
  posted.window = window;
  posted.message = message;
  posted.wparam = wparam;
  posted.lparam = lparam;
  posted.time = TimeGetTime();
  Enqueue(posted);
  return true;
}

// Runs the procedure on the calling thread before returning. An unknown window gives 0, which a
// procedure may also answer.
intptr_t SendMessage(WindowHandle handle, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return 0;
  return window->procedure(handle, message, wparam, lparam);
}

bool PeekMessage(Message* message) {
  if (message == nullptr) return false;
  // Comes before the lock, because anything posted while events are pumped goes through Enqueue
  // and locks the same mutex.
  Backend().PumpEvents();
  Queue& queue = TheQueue();
  std::unique_lock<std::mutex> hold(queue.lock);
  while (!queue.messages.empty()) {
    const Message next = queue.messages.front();
    queue.messages.pop_front();
    // A message for a window destroyed since it was posted has nowhere to go.
    if (next.window != nullptr && WindowRecord(next.window) == nullptr) continue;
    *message = next;
    return true;
  }
  hold.unlock();
  // Painting comes last, so a burst of posted messages is handled before a window repaints.
  return PaintWaits(message);
}

bool WaitMessage(uint32_t timeout_ms) {
  using Clock = std::chrono::steady_clock;
  // Fixed once, so early wake-ups do not extend the wait: with 100 ms, a wake-up after 40 that
  // brings nothing leaves about 60. A timeout of 0 pumps and checks once.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    Backend().PumpEvents();
    if (AnythingQueued()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    Backend().WaitEvents(static_cast<uint32_t>(left));
  }
}

intptr_t DispatchMessage(const Message& message) {
  NativeWindow* window = WindowRecord(message.window);
  if (window == nullptr) return 0;
  return window->procedure(message.window, message.message, message.wparam, message.lparam);
}

void TranslateMessage(const Message& message) {
  if ((message.message != msg::kKeyDown && message.message != msg::kSysKeyDown) || message.character == 0) return;
  const uint32_t kind = message.message == msg::kKeyDown ? msg::kChar : msg::kSysChar;
  // One message per Shift-JIS byte: "A" posts one, while U+3042 posts 0x82 and then 0xA0, which
  // the receiver has to join.
  for (const char byte : Utf8ToCp932(Utf8Of(message.character))) {
    Message typed = message;
    typed.message = kind;
    // Without the cast a byte such as 0x82 could be sign-extended into a huge wparam.
    typed.wparam = static_cast<unsigned char>(byte);
    typed.character = 0;
    Enqueue(typed);
  }
}

}  // namespace host
