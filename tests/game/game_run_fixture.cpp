/*
 * Gives each test a clean game over a temporary folder that serves as the script archive, and runs
 * script texts in it. A task linked at level 0 counts the frames and calls the test's hook, while
 * a double on the text line's command hands each line to the caller. The page state is cleared
 * again for each run, but RunScript leaves the settings and the seen pictures as the run before
 * left them.
 */
#include "tests/game/game_run_fixture.h"

#include <memory>

#include "core/act.h"
#include "core/archive_folder.h"
#include "game/archives.h"
#include "game/game_settings.h"
#include "host/message_box.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "tests/game/command_doubles.h"
#include "tests/graphics/picture_bytes.h"

void GameRun::SetUp() {
  FrameFixture::SetUp();
  ResetDoubles();
  for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
  g_Settings = GameSettings{};
  g_SeenPictures = std::make_unique<PictureCodeList>();
  g_ChrPositions.clear();
  g_ChlPositions.clear();
  host::TakeShownMessageBoxes();
  archive_ = CreateFolderArchive(data_.Path().c_str());
  g_ScriptArchive = archive_;
  LinkACT(0, MakeACT(FrameTask, this));
}

void GameRun::TearDown() {
  // Cleared before the release, so the global never points at an archive already given back.
  g_ScriptArchive = nullptr;
  archive_->Release();
  g_SeenPictures.reset();
  ResetDoubles();
  FrameFixture::TearDown();
}

int GameRun::FrameTask(ACT* task, int message, intptr_t, intptr_t) {
  if (message != ACTMSG_EXEC) return 0;
  auto* run = static_cast<GameRun*>(task->data);
  ++run->frames_;
  if (run->on_frame_) run->on_frame_();
  return 0;
}

int GameRun::RunScript(const std::string& text, const std::function<void(const std::string&)>& line) {
  for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
  HookedScript script;
  script.Compile(text.c_str(), "test.txt");
  SetHandlerDouble(CommandType::MESSAGE, [&line](GameCommand& command) {
    if (line) line(command.Arg(0));
    return command.NextCommand();
  });
  return script.Run(-1);
}

void GameRun::WritePicture(const std::string& name, int width, uint32_t colour, int from) {
  const uint32_t opaque = 0xFF000000u | colour;
  // With width 4 and `from` 2, the row is two pixels of 0 and then two of the opaque colour.
  data_.Write(name + ".bmp",
              MakeBmp(BmpSpec(width, 1, 32), [opaque, from](int x, int) { return x >= from ? opaque : 0u; }));
}
