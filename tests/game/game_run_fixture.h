#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/archive.h"
#include "tests/game/frame_fixture.h"
#include "tests/support/temp_dir.h"

struct ACT;

// Games run on the frame of FrameFixture, from a folder of scripts and pictures that is the script archive,
// with the doubles of the commands not built yet (the text line among them). Every frame is counted, and
// the page state, the settings, the seen pictures and the position lists start empty.
class GameRun : public FrameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the text as a new game, from an empty page. Each text line runs `line` with its text inside the
  // run (the presentation up), then goes on. Answers GameScript::Run's answer.
  int RunScript(const std::string& text, const std::function<void(const std::string& line)>& line);

  // A picture file, name + ".bmp", of width × 1 pixels: the colour (0xRRGGBB) from column `from` on, and
  // transparent before it.
  void WritePicture(const std::string& name, int width, uint32_t colour, int from = 0);

  // Called at every frame (task level 0) while a test has set it.
  std::function<void()> on_frame_;

  TempDir data_;
  Archive* archive_ = nullptr;
  int frames_ = 0;

 private:
  static int FrameTask(ACT* task, int message, intptr_t a, intptr_t b);
};
