/*
 * Takes a window object through creation, dispatch and destruction and checks which messages reach
 * it and in what state. RecordingWindow notes the handle and the bound property during each call,
 * because both may have changed by the time a test asserts. Create finds its class by name, so a
 * test that expects a window registers one first.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/window_class.h"
#include "tests/support/message_log.h"

namespace {

namespace msg = host::msg;

struct Seen {
  uint32_t message;
  host::WindowHandle handle;  // the object's handle when it saw the message
  void* property;             // the window's "CPP_CLASS" then
};

class RecordingWindow : public Window {
 public:
  void OnCreate(const host::CreateInfo* info) override {
    created_with = info->param;
    // Message 0 marks the OnCreate call itself, which gives it a place in the same ordered log as
    // the real messages.
    seen.push_back(Seen{0, handle_, host::GetProp(handle_, "CPP_CLASS")});
  }
  intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) override {
    // Recorded before the base procedure runs, so the entry shows the state on arrival and not
    // what handling the message leaves behind.
    seen.push_back(Seen{message, handle_, host::GetProp(handle_, "CPP_CLASS")});
    return Window::WindowProc(message, wparam, lparam);
  }

  std::vector<Seen> seen;
  void* created_with = nullptr;
};

void RegisterClassOnce(const char* name) {
  WindowClass window_class;
  window_class.Init(name);
  window_class.Register();
}

TEST(Window, TheObjectIsBoundBeforeItsFirstMessageAndUntilItsLast) {
  RegisterClassOnce("binding");
  RecordingWindow object;
  const host::WindowHandle window =
      object.Create(0, "binding", "t", host::style::kVisible, RECT{0, 0, 800, 600}, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(object.Handle(), window);
  EXPECT_EQ(object.created_with, &object);

  ASSERT_EQ(object.seen.size(), 2u) << "kNcCreate went to the default procedure";
  EXPECT_EQ(object.seen[0].message, 0u) << "OnCreate first";
  EXPECT_EQ(object.seen[1].message, msg::kCreate);
  for (const Seen& seen : object.seen) {
    EXPECT_EQ(seen.handle, window);
    EXPECT_EQ(seen.property, &object);
  }

  host::PostMessage(window, msg::kCommand, 5, 0);
  // Creation logged two entries; the posted command and the pending paint bring the log to four.
  DispatchAll();  // the command, then the paint of showing (validated by the default procedure)
  ASSERT_EQ(object.seen.size(), 4u);
  EXPECT_EQ(object.seen[2].message, msg::kCommand);
  EXPECT_EQ(object.seen[3].message, msg::kPaint);

  EXPECT_FALSE(object.Destroyed());
  host::DestroyWindow(window);
  EXPECT_TRUE(object.Destroyed());
  // DestroyWindow delivers its two messages before it returns: no dispatch runs in between, yet 4
  // + 2 = 6.
  ASSERT_EQ(object.seen.size(), 6u);
  EXPECT_EQ(object.seen[4].message, msg::kDestroy);
  EXPECT_EQ(object.seen[4].property, &object);
  EXPECT_EQ(object.seen[5].message, msg::kNcDestroy) << "the last message still reaches the object";
  EXPECT_EQ(object.seen[5].property, nullptr) << "after the binding was removed";
}

TEST(Window, TheObjectDestroysAWindowThatOutlivesIt) {
  RegisterClassOnce("outlived");
  host::WindowHandle window = nullptr;
  {
    // The inner scope ends the object's life while its window still exists, so only the destructor
    // can have destroyed it.
    RecordingWindow object;
    window = object.Create(0, "outlived", "t", 0, RECT{0, 0, 10, 10}, nullptr, nullptr);
    ASSERT_TRUE(host::IsWindow(window));
  }
  EXPECT_FALSE(host::IsWindow(window));

  RecordingWindow destroyed_first;
  window = destroyed_first.Create(0, "outlived", "t", 0, RECT{0, 0, 10, 10}, nullptr, nullptr);
  host::DestroyWindow(window);
  EXPECT_TRUE(destroyed_first.Destroyed()) << "its destructor has nothing left to destroy";
}

TEST(Window, WithoutAClassThereIsNoWindow) {
  RecordingWindow object;
  EXPECT_EQ(object.Create(0, "never registered", "t", 0, RECT{0, 0, 10, 10}, nullptr, nullptr), nullptr);
  // A failed Create leaves the object as it was: null handle, no logged call.
  EXPECT_EQ(object.Handle(), nullptr);
  EXPECT_TRUE(object.seen.empty());
}

}  // namespace
