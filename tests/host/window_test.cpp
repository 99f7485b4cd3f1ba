/*
 * Checks the life of windows, their messages and the queue, with the Report calls standing in for
 * the events of a desktop. Results are seen in two places: messages still queued are taken with
 * PeekMessage or TakeAll, while those that reached a window procedure are read from the shared
 * message log. Creation, destruction and UpdateWindow call the procedure directly, so they show
 * only in the log. Since log and queue outlive a step, tests empty them before the step they
 * measure.
 */
#include "host/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "host/window_events.h"
#include "tests/support/message_log.h"

namespace {

namespace msg = host::msg;

// What RefusingProcedure answers. The procedure is a plain function with no place for test data,
// so each case sets all three before CreateWindowEx, which runs the create messages before it
// returns.
intptr_t answer_nc_create = 1;
intptr_t answer_create = 0;
bool destroy_on_create = false;

intptr_t RefusingProcedure(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // Logged before anything else, so that the destroy messages sent from inside kCreate come after
  // kCreate in the log.
  MessageLog().push_back(LoggedMessage{window, message, wparam, lparam});
  if (message == msg::kNcCreate) return answer_nc_create;
  if (message == msg::kCreate && destroy_on_create) host::DestroyWindow(window);
  if (message == msg::kCreate) return answer_create;
  return host::DefWindowProc(window, message, wparam, lparam);
}

// A 0 from kNcCreate or a -1 from kCreate refuses the window. The last case answers 0, which
// accepts, yet no handle comes back because the window was destroyed meanwhile. kDestroy is sent
// only if kCreate was reached; kNcDestroy ends each refused case.
TEST(Window, CreationAndDestructionRunTheirMessagesInOrder) {
  struct Case {
    intptr_t nc_create;
    intptr_t create;
    bool destroys_itself;
    bool made;
    std::vector<uint32_t> messages;
    const char* what;
  } const cases[] = {
      {1, 0, false, true, {msg::kNcCreate, msg::kCreate}, "accepted"},
      {0, 0, false, false, {msg::kNcCreate, msg::kNcDestroy}, "refused before creation: never existed"},
      {1, -1, false, false, {msg::kNcCreate, msg::kCreate, msg::kDestroy, msg::kNcDestroy}, "refused on creation"},
      {1, 0, true, false, {msg::kNcCreate, msg::kCreate, msg::kDestroy, msg::kNcDestroy}, "destroyed on creation"},
  };
  host::WindowClassInfo info;
  info.class_name = "refusing";
  info.procedure = &RefusingProcedure;
  ASSERT_NE(host::RegisterWindowClass(info), 0);
  EXPECT_EQ(host::RegisterWindowClass(info), 0) << "a name is registered once";

  for (const Case& c : cases) {
    answer_nc_create = c.nc_create;
    answer_create = c.create;
    destroy_on_create = c.destroys_itself;
    int param = 0;
    const host::WindowHandle window =
        host::CreateWindowEx(0, "refusing", "t", host::style::kCaption, 10, 20, 800, 600, nullptr, nullptr, nullptr, &param);
    EXPECT_EQ(window != nullptr, c.made) << c.what;
    EXPECT_EQ(host::IsWindow(window), c.made) << c.what;
    EXPECT_EQ(TakeLoggedNumbers(), c.messages) << c.what;
    // Refused cases stop here; the rest needs a live window.
    if (window == nullptr) continue;

    // Posted but never taken, so it is still queued when the window is destroyed.
    host::PostMessage(window, msg::kCommand, 1, 0);
    EXPECT_TRUE(host::DestroyWindow(window));
    EXPECT_EQ(TakeLoggedNumbers(), (std::vector<uint32_t>{msg::kDestroy, msg::kNcDestroy}));
    EXPECT_FALSE(host::IsWindow(window));
    EXPECT_FALSE(host::DestroyWindow(window));
    EXPECT_TRUE(TakeAll().empty()) << "what was queued for a destroyed window goes with it";
  }
  EXPECT_EQ(host::CreateWindowEx(0, "no such class", "t", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(Window, CreateMessagesCarryTheCreationRecord) {
  // Static, because only a lambda without captures converts to a procedure pointer, and statics
  // need no capture.
  static const host::CreateInfo* seen_nc = nullptr;
  static void* seen_param = nullptr;
  static host::Rect seen_rect;
  host::WindowClassInfo info;
  info.class_name = "record";
  info.procedure = [](host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) -> intptr_t {
    // lparam is a creation record only in the two create messages. The cast is made for every
    // message, but the pointer is read only under kCreate.
    const auto* created = reinterpret_cast<const host::CreateInfo*>(lparam);
    if (message == msg::kNcCreate) seen_nc = created;
    if (message == msg::kCreate) {
      EXPECT_EQ(created, seen_nc) << "both create messages carry the same record";
      seen_param = created->param;
      seen_rect = created->rect;
    }
    return host::DefWindowProc(window, message, wparam, lparam);
  };
  host::RegisterWindowClass(info);
  int param = 0;
  const host::WindowHandle window =
      host::CreateWindowEx(0, "record", "t", 0, 10, 20, 800, 600, nullptr, nullptr, nullptr, &param);
  EXPECT_EQ(seen_param, &param);
  EXPECT_EQ(seen_rect.left, 10);
  // The record holds edges, not sizes: top 20 plus height 600 is 620. The client rectangle below
  // starts at its own corner, so its right and bottom are the plain width and height.
  EXPECT_EQ(seen_rect.bottom, 620);
  const host::Rect client = host::GetClientRect(window);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  EXPECT_FALSE(host::IsWindowVisible(window)) << "shown only with the visible style";
  host::DestroyWindow(window);
}

// A paint is not an entry in the queue but follows from the window's invalid area. It is handed
// out once nothing else waits, and taking it does not use it up; only validating the area does.
TEST(Paint, ComesWhenNothingElseWaitsAndRepeatsUntilValidated) {
  const host::WindowHandle window = CreateLoggingWindow("paint");
  ASSERT_NE(window, nullptr);
  MessageLog().clear();
  host::PostMessage(window, msg::kCommand, 7, 0);

  host::Message message;
  ASSERT_TRUE(host::PeekMessage(&message));
  EXPECT_EQ(message.message, msg::kCommand) << "showing invalidated the window, but paints come last";
  ASSERT_TRUE(host::PeekMessage(&message));
  EXPECT_EQ(message.message, msg::kPaint);
  ASSERT_TRUE(host::PeekMessage(&message));
  EXPECT_EQ(message.message, msg::kPaint) << "not validated yet";
  host::DispatchMessage(message);  // the default procedure validates
  EXPECT_FALSE(host::PeekMessage(&message));

  // Exposed parts join into one rectangle, clipped to the client area.
  host::ReportExpose(window, host::Rect{10, 10, 20, 20});
  // The two parts join to (10, 10)-(900, 700), which the 800 by 600 client area cuts to (10,
  // 10)-(800, 600).
  host::ReportExpose(window, host::Rect{700, 500, 900, 700});
  host::PaintInfo paint;
  ASSERT_TRUE(host::PeekMessage(&message));
  ASSERT_EQ(message.message, msg::kPaint);
  host::BeginPaint(window, &paint);
  EXPECT_EQ(paint.rect.left, 10);
  EXPECT_EQ(paint.rect.top, 10);
  EXPECT_EQ(paint.rect.right, 800);
  EXPECT_EQ(paint.rect.bottom, 600);
  // Painting between BeginPaint and EndPaint validates the area, so no further paint comes.
  host::EndPaint(window, paint);
  EXPECT_FALSE(host::PeekMessage(&message));

  host::ShowWindow(window, false);
  host::ReportExpose(window, host::Rect{0, 0, 5, 5});
  EXPECT_FALSE(host::PeekMessage(&message)) << "a hidden window is not painted";
  host::ShowWindow(window, true);
  // Empties the log so that the one kPaint found next comes from UpdateWindow.
  MessageLog().clear();
  host::UpdateWindow(window);
  EXPECT_EQ(TakeLoggedNumbers(), std::vector<uint32_t>{msg::kPaint}) << "UpdateWindow paints at once";
  // The paint went straight to the procedure and validated the window, so nothing is left to take.
  EXPECT_FALSE(host::PeekMessage(&message));
  host::DestroyWindow(window);
}

// A move replaces the one before it only if that is still the last thing queued: (2, 3) takes the
// place of (1, 1), but the close request keeps (4, 5) apart. Merging across it would change the
// order of events.
TEST(Queue, KeepsOrderAndOnlyTheLatestPointerPosition) {
  const host::WindowHandle window = CreateLoggingWindow("order");
  TakeAll();
  host::ReportPointerMove(window, 1, 1);
  host::ReportPointerMove(window, 2, 3);
  host::ReportCloseRequest(window);
  host::ReportPointerMove(window, 4, 5);
  host::ReportMenuChoice(window, 40003);  // no menu: nothing to choose from

  const std::vector<host::Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, msg::kMouseMove);
  EXPECT_EQ(host::LparamX(taken[0].lparam), 2);
  EXPECT_EQ(host::LparamY(taken[0].lparam), 3);
  EXPECT_EQ(taken[1].message, msg::kClose);
  EXPECT_EQ(host::LparamY(taken[2].lparam), 5);

  host::Point pointer;
  ASSERT_TRUE(host::GetCursorPos(&pointer));
  // The cursor is given in screen coordinates. The client area starts at (100, 50) there, so
  // client (4, 5) is (104, 55), and ScreenToClient takes the offset off again.
  EXPECT_EQ(pointer.x, 104);
  EXPECT_EQ(pointer.y, 55);
  ASSERT_TRUE(host::ScreenToClient(window, &pointer));
  EXPECT_EQ(pointer.x, 4);
  EXPECT_EQ(pointer.y, 5);

  // The position lies left of and below the client area and is still reported. Read as an unsigned
  // 16-bit value, -3 would come out as 65533.
  host::ReportPointerMove(window, -3, 700);
  const std::vector<host::Message> outside = TakeAll();
  ASSERT_EQ(outside.size(), 1u);
  EXPECT_EQ(host::LparamX(outside[0].lparam), -3) << "coordinates are signed";
  host::DestroyWindow(window);
}

// The request only queues kClose. The window goes when the default procedure handles that message,
// so a procedure that keeps kClose to itself can keep its window.
TEST(Queue, CloseRequestDestroysThroughTheDefaultProcedure) {
  const host::WindowHandle window = CreateLoggingWindow("close");
  DispatchAll();
  MessageLog().clear();
  host::ReportCloseRequest(window);
  DispatchAll();
  EXPECT_EQ(TakeLoggedNumbers(), (std::vector<uint32_t>{msg::kClose, msg::kDestroy, msg::kNcDestroy}));
  EXPECT_FALSE(host::IsWindow(window));
}

TEST(Queue, WaitMessageBlocksUntilAPostFromAnotherThreadOrTheTimeout) {
  const host::WindowHandle window = CreateLoggingWindow("wait");
  // A message left from creation would end the first wait at once, and that wait has to run into
  // its timeout.
  TakeAll();
  EXPECT_FALSE(host::WaitMessage(20));
  std::thread poster([window] { host::PostMessage(window, msg::kCommand, 9, 0); });
  // The post may come before or during the wait, and both must end it. The long timeout leaves
  // room for a slow thread start.
  EXPECT_TRUE(host::WaitMessage(10000));
  poster.join();
  const std::vector<host::Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].wparam, 9u);
  host::DestroyWindow(window);
}

// Activating the window also activates the program if it was not active, with kActivateApp first.
// Deactivating the window alone leaves the program active, so kActivateApp 0 comes only from the
// application report, and the second such report adds nothing.
TEST(Activation, TheProgramBecomesActiveBeforeItsWindowAndRepeatsChangeNothing) {
  const host::WindowHandle window = CreateLoggingWindow("activation");
  TakeAll();
  host::ReportActivation(window, true, true);
  host::ReportActivation(window, false);
  host::ReportApplicationActivation(false);
  host::ReportApplicationActivation(false);
  host::ReportActivation(window, true);

  struct Expected {
    uint32_t message;
    uintptr_t wparam;
  } const expected[] = {
      {msg::kActivateApp, 1}, {msg::kActivate, host::kClickActive}, {msg::kActivate, host::kInactive},
      {msg::kActivateApp, 0}, {msg::kActivateApp, 1},               {msg::kActivate, host::kActive},
  };
  std::vector<host::Message> taken = TakeAll();
  // Messages for other windows are dropped, so the count and order are those of this window alone.
  taken.erase(std::remove_if(taken.begin(), taken.end(), [&](const host::Message& m) { return m.window != window; }),
              taken.end());
  // Must stop on a wrong count, since the loop indexes `expected` by the messages taken.
  ASSERT_EQ(taken.size(), std::size(expected));
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].message, expected[i].message) << i;
    EXPECT_EQ(taken[i].wparam, expected[i].wparam) << i;
  }
  EXPECT_TRUE(host::ApplicationActive());
  host::DestroyWindow(window);
}

// Each key report queues one key message; TranslateMessage then queues what the key types, one
// message a byte. Alt turns the key and its text into their system forms.
TEST(Keys, SystemKeysAndTypedText) {
  const host::WindowHandle window = CreateLoggingWindow("keys");
  TakeAll();
  struct Case {
    host::KeyReport key;
    uint32_t message;
    std::vector<uint32_t> typed;  // kChar or kSysChar bytes after TranslateMessage
    uint32_t typed_as;
    const char* what;
  } const cases[] = {
      {{0x41, 30, 0, U'a', true}, msg::kKeyDown, {'a'}, msg::kChar, "a letter"},
      {{0x41, 30, 0, U'あ', true}, msg::kKeyDown, {0x82, 0xA0}, msg::kChar, "a kana types two Shift-JIS bytes"},
      {{0x58, 45, host::modifier::kAlt, U'x', true}, msg::kSysKeyDown, {'x'}, msg::kSysChar, "Alt held"},
      {{0x79, 68, 0, 0, true}, msg::kSysKeyDown, {}, 0, "F10 is a system key"},
      {{0x12, 56, host::modifier::kAlt, 0, false}, msg::kSysKeyUp, {}, 0, "Alt itself"},
      {{0x41, 30, 0, U'a', false}, msg::kKeyUp, {}, 0, "a release types nothing"},
  };
  for (const Case& c : cases) {
    host::ReportKey(window, c.key);
    host::Message message;
    ASSERT_TRUE(host::PeekMessage(&message)) << c.what;
    EXPECT_EQ(message.message, c.message) << c.what;
    EXPECT_EQ(message.wparam, c.key.code) << c.what;
    // Bits 16 to 23 of lparam hold the scan code, so 30 arrives as 30 << 16.
    EXPECT_EQ((message.lparam >> 16) & 0xFF, static_cast<intptr_t>(c.key.scan_code)) << c.what;
    host::TranslateMessage(message);
    std::vector<uint32_t> typed;
    // Where nothing is typed the queue is empty and this body does not run, so the 0 in typed_as
    // is never compared.
    for (const host::Message& t : TakeAll()) {
      EXPECT_EQ(t.message, c.typed_as) << c.what;
      typed.push_back(static_cast<uint32_t>(t.wparam));
    }
    EXPECT_EQ(typed, c.typed) << c.what;
  }
  host::DestroyWindow(window);
}

TEST(Window, PropertiesAndClassUse) {
  const host::WindowHandle window = CreateLoggingWindow("props");
  int a = 0;
  int b = 0;
  EXPECT_TRUE(host::SetProp(window, "CPP_CLASS", &a));
  // Setting a name again replaces its value, and the pointer itself is kept, so &b comes back.
  EXPECT_TRUE(host::SetProp(window, "CPP_CLASS", &b));
  EXPECT_EQ(host::GetProp(window, "CPP_CLASS"), &b);
  EXPECT_EQ(host::GetProp(window, "other"), nullptr);
  EXPECT_EQ(host::RemoveProp(window, "CPP_CLASS"), &b);
  EXPECT_EQ(host::GetProp(window, "CPP_CLASS"), nullptr);
  EXPECT_TRUE(host::WindowClassInUse("props"));
  host::DestroyWindow(window);
  // A class is in use while a window of it exists, and properties can no longer be set once the
  // window is destroyed.
  EXPECT_FALSE(host::WindowClassInUse("props"));
  EXPECT_FALSE(host::SetProp(window, "CPP_CLASS", &a));
}

}  // namespace
