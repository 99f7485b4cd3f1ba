#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/archive_scramble.h"
#include "host/clock.h"

// The state the start-up reads and writes, as the tests of the spine look at it and put it back.

// g_Settings, the other settings and the option flags as before any settings file was read.
void ResetSettingsAndOptions();

// The checked command items of g_Menu among first..last, as their ids ("40004", "" for none).
std::string CheckedAmong(uint32_t first, uint32_t last);

// The message boxes shown since the last call, as "caption: text".
std::vector<std::string> TakeBoxes();

// The table as the "ArchiveScramble" setting spells it: 272 lower-case hexadecimal digits.
std::string ScrambleSettingOf(const ArchiveScrambleTable& table);

// Moves a virtual clock on from a thread of its own, for a run whose frames the test does not drive: the
// brand logo's five-second hold passes in a moment.
class ClockTicker {
 public:
  explicit ClockTicker(host::VirtualClock& clock);
  ~ClockTicker();
  ClockTicker(const ClockTicker&) = delete;
  ClockTicker& operator=(const ClockTicker&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
