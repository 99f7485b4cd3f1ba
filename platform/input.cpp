/*
 * Samples keyboard and mouse into bit sets, finds presses and releases by comparing each reading
 * with the one before, and runs a counter per code for auto-repeat. The functions share the one
 * input state, without locking. InputInit has to succeed first, since it sets the flags that
 * InputPoll and InputAcquire test. InputUpdate polls before it steps the repeat, because the step
 * works from the held set the poll has just stored.
 */
#include "platform/input.h"

#include <cstring>

#include "core/diagnostics.h"
#include "host/clock.h"
#include "host/input_device.h"

namespace {

// Eight codes to a byte, rounded up: 264 codes take 33 bytes.
constexpr int kSetBytes = (kInputCodes + 7) / 8;
constexpr uint8_t kFirstDelay = 16;
constexpr uint8_t kInterval = 4;

struct KeySet {
  uint8_t bits[kSetBytes] = {};

  // Codes fill a byte from the top bit down: code 10 is byte 1, mask 0x80 >> 2 = 0x20.
  bool Has(int code) const { return (bits[code / 8] & (0x80 >> (code % 8))) != 0; }
  void Put(int code, bool on) {
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (code % 8));
    bits[code / 8] = static_cast<uint8_t>(on ? bits[code / 8] | bit : bits[code / 8] & ~bit);
  }
  void Clear() { std::memset(bits, 0, sizeof bits); }
};

// A delay still at kFirstDelay marks a key whose first step is yet to come; interval counts only
// once delay has reached 0.
struct RepeatCounter {
  uint8_t delay = kFirstDelay;
  uint8_t interval = 0;
};

struct InputState {
  bool keyboard = false;
  bool mouse = false;
  float tick = 1.0f / 60.0f;
  KeySet down;
  KeySet pressed;
  KeySet released;
  KeySet repeat;
  uint8_t raw_keyboard[256] = {};
  RepeatCounter counters[kInputCodes];
  InputMouse movement;
  uint64_t frequency = 1;
  uint64_t last_step = 0;
};

InputState input;

// Null for a code without a text of its own; InputInit then shows the number in hexadecimal.
const char* CreationFailureText(uint32_t result) {
  switch (result) {
    case 0x8007000Eu: return "メモリ不足です。";
    case 0x80070057u: return "パラメータが不正です。";
    case 0x8007047Eu: return "DirectInput のバージョンが古い可能性があります。";
    case 0x80070481u: return "DirectInput はベータバージョンです。";
    default: return nullptr;
  }
}

bool InRange(int code) { return code >= 0 && code < kInputCodes; }

}  // namespace

int InputInit(const InputParams& params) {
  input.tick = params.tick;
  if (const uint32_t result = host::OpenInputDevices()) {
    if (const char* text = CreationFailureText(result)) {
      MessageBoxPrintf(nullptr, "DirectInput Initialize", "%s", text);
    } else {
      MessageBoxPrintf(nullptr, "DirectInput Initialize", "エラーコード：%X", result);
    }
    return 0;
  }
  input.keyboard = true;
  input.mouse = true;
  InputAcquire();
  InputReset();
  return 1;
}

void InputReset() {
  input.down.Clear();
  input.pressed.Clear();
  input.released.Clear();
  input.repeat.Clear();
  std::memset(input.raw_keyboard, 0, sizeof input.raw_keyboard);
  for (RepeatCounter& counter : input.counters) counter = RepeatCounter{};
  input.frequency = host::PerformanceFrequency();
  input.last_step = host::PerformanceCounter();
}

void InputPoll() {
  // Starts empty, so a device that cannot be read counts as having nothing held, and its keys that
  // were down turn up as released.
  KeySet now;
  if (input.keyboard && host::AcquireInput() && host::ReadKeyboard(input.raw_keyboard)) {
    for (int code = 0; code < 256; ++code) now.Put(code, (input.raw_keyboard[code] & 0x80) != 0);
  }
  host::MouseReading mouse;
  if (input.mouse && host::AcquireInput() && host::ReadMouse(&mouse)) {
    now.Put(kInputMouseLeft, (mouse.buttons[0] & 0x80) != 0);
    now.Put(kInputMouseRight, (mouse.buttons[1] & 0x80) != 0);
    now.Put(kInputMouseMiddle, (mouse.buttons[2] & 0x80) != 0);
    input.movement = InputMouse{mouse.x, mouse.y, mouse.wheel};
  }
  for (int i = 0; i < kSetBytes; ++i) {
    const uint8_t before = input.down.bits[i];
    // With 1100 before and 1010 now, pressed becomes 0010 and released 0100.
    input.pressed.bits[i] = static_cast<uint8_t>(now.bits[i] & ~before);
    input.released.bits[i] = static_cast<uint8_t>(before & ~now.bits[i]);
    input.down.bits[i] = now.bits[i];
  }
}

void InputRepeatStep() {
  for (int code = 0; code < kInputCodes; ++code) {
    RepeatCounter& counter = input.counters[code];
    if (!input.down.Has(code)) {
      counter = RepeatCounter{};
      input.repeat.Put(code, false);
    } else if (counter.delay == kFirstDelay) {
      input.repeat.Put(code, true);
      counter.delay = kFirstDelay - 1;
    } else if (counter.delay > 0) {
      input.repeat.Put(code, false);
      --counter.delay;
    } else {
      // Counting the first held step as 0, delay runs out over steps 1 to 15, so the repeat fires
      // at steps 0, 16, 20, 24 and so on.
      input.repeat.Put(code, counter.interval == 0);
      if (counter.interval == 0) counter.interval = kInterval;
      --counter.interval;
    }
  }
}

void InputUpdate() {
  InputPoll();
  const uint64_t now = host::PerformanceCounter();
  const double elapsed = static_cast<double>(now - input.last_step) / static_cast<double>(input.frequency);
  if (elapsed >= input.tick) {
    InputRepeatStep();
    // Set to now rather than moved on by one tick, so time beyond the tick is dropped and a long
    // stall gives one step, not a burst.
    input.last_step = now;
  } else {
    input.repeat.Clear();
  }
}

int InputIsDown(int code) { return InRange(code) && input.down.Has(code) ? 1 : 0; }
int InputIsPressed(int code) { return InRange(code) && input.pressed.Has(code) ? 1 : 0; }
int InputIsReleased(int code) { return InRange(code) && input.released.Has(code) ? 1 : 0; }
int InputIsRepeat(int code) { return InRange(code) && input.repeat.Has(code) ? 1 : 0; }

void InputGetMouse(InputMouse* mouse) {
  if (mouse != nullptr) *mouse = input.movement;
}

void InputAcquire() {
  if (input.keyboard || input.mouse) host::AcquireInput();
}
