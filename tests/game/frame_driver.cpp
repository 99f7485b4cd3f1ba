/*
 * In each executed frame a linked task advances the virtual clock and then lets the scripted
 * player change g_Input. The task finds its driver through one global pointer, so one driver at a
 * time can be active.
 */
#include "tests/game/frame_driver.h"

#include "core/act.h"

namespace {

FrameDriver* g_driver = nullptr;

int DriveFrame(ACT* /*task*/, int message, intptr_t, intptr_t) {
  if (message != ACTMSG_EXEC || g_driver == nullptr) return 0;
  FrameDriver& driver = *g_driver;
  ++driver.frames;
  driver.clock.Advance(driver.msPerFrame);
  if (driver.player) driver.player(driver.frames, g_Input);
  return 0;
}

}  // namespace

FrameDriver::FrameDriver(host::VirtualClock& clock_, uint32_t ms_per_frame) : clock(clock_), msPerFrame(ms_per_frame) {}

// A task that is still linked afterwards finds no driver and does nothing.
FrameDriver::~FrameDriver() { g_driver = nullptr; }

void FrameDriver::Start() {
  g_driver = this;
  LinkACT(0, MakeACT(DriveFrame, nullptr));
}
