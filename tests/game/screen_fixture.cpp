/*
 * Sets up the game around a title screen and plays its user from a queue. SetUp builds the sounds,
 * the script archive over a temporary folder, the menu and the frame driver; a test then writes
 * pictures and queues steps before it calls a screen. The screen's own frames call Play, which
 * takes one step a frame, fills the input and runs on_frame. TearDown clears the globals that
 * point into the fixture before the members go.
 */
#include "tests/game/screen_fixture.h"

#include <memory>
#include <ostream>

#include "core/archive_folder.h"
#include "game/archives.h"
#include "game/display_objects.h"
#include "game/main_window_globals.h"
#include "game/running_script.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/message_box.h"
#include "platform/streaming.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "tests/game/command_doubles.h"
#include "tests/game/dialog_doubles.h"

// The constants of the header follow from these numbers: an entry at (10,10) of 40 × 30 has its
// middle at (30,25), and the exit button at 700,550 of 60 × 20 has it at (730,560). Moving
// anything here means changing them too.
const char kLayout[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<config>
  <cgalbum width="40" height="30" thumbsize="50,30"
           exit="700,550,60,20,0,100,0,120" prev="20,550,60,20,60,100,60,120" next="100,550,60,20,120,100,120,120">
    <page>
      <cg pos="10,10" flag="aaa">AAA0000,BBB0000,CCC0000</cg>
      <cg pos="60,10" flag="DDD">DDD0000</cg>
      <cg pos="110,10" flag="EEE">EEE0000</cg>
    </page>
    <page>
      <cg pos="10,10" flag="FFF">FFF0000</cg>
    </page>
  </cgalbum>
  <sceneplay width="40" height="30" thumbsize="50,30"
             exit="700,550,60,20,0,100,0,120" prev="20,550,60,20,60,100,60,120" next="100,550,60,20,120,100,120,120">
    <page>
      <cg pos="10,10" flag="SCN1"/>
      <cg pos="60,10" flag="SCN2"/>
    </page>
    <page>
      <cg pos="10,10" flag="scn3"/>
    </page>
  </sceneplay>
</config>
)";

namespace {

constexpr int kIdleLimit = 2000;  // frames: longer than any wait of the screens

// Thrown out of a frame to end a screen loop that would otherwise wait forever. It has no base
// class, so handlers for ScriptException or ExceptionHandle don't catch it.
struct PlayerGaveUp {};

}  // namespace

void ScreenTest::SetUp() {
  PulledSoundOn::SetUp();
  sounds_.emplace();
  sounds_->WriteSound("bgm/M01", 1000);
  sounds_->WriteSound("bgm/M04", 1100);
  ResetDoubles();
  ResetDialogDoubles();
  // Drops message boxes left over from an earlier test.
  host::TakeShownMessageBoxes();
  // The archive is opened on the folder while it is still empty; WriteScreenData and the tests put
  // their files there later.
  archive_ = CreateFolderArchive(data_.Path().c_str());
  g_ScriptArchive = archive_;
  g_TitleMenuX = 528;
  g_TitleMenuY = 304;
  g_TitleBgm = "M01";
  g_CgModeBgm = "M04";
  for (const uint32_t id : {40003u, 40010u, 40011u}) {
    host::MenuItem item;
    item.id = id;
    item.text = id == 40003 ? "タイトルに戻る(&X)" : "item";
    // The items start disabled, so a test that finds one enabled knows the screen did it.
    item.grayed = true;
    menu_.Append(std::move(item));
  }
  g_Menu = &menu_;
  // The player has to be in place before the driver starts, as it supplies the input of the
  // frames.
  driver_.player = [this](int, InputState& input) { Play(input); };
  driver_.Start();
}

void ScreenTest::TearDown() {
  g_Menu = nullptr;
  g_ScriptArchive = nullptr;
  archive_->Release();
  ResetDialogDoubles();
  ResetDoubles();
  // The streams are stopped while the sound folder they play from still exists.
  for (int slot = 0; slot < kStreamSlotCount; ++slot) StreamStop(slot);
  sounds_.reset();
  PulledSoundOn::TearDown();
}

void ScreenTest::WritePicture(const std::string& name, int width, int height, uint32_t colour) {
  const size_t slash = name.rfind('/');
  // "title/cg_p1" needs the folder "title" first; a name without a slash goes straight into the
  // root.
  if (slash != std::string::npos) data_.MakeDir(name.substr(0, slash));
  const std::string path = data_.File(name + ".bmp");
  const ImageRef image(CreateImage(32));
  // A failed ASSERT leaves just this function; the caller goes on with the picture missing.
  ASSERT_EQ(image->Create(width, height), 1);
  image->FillRect(nullptr, colour, 255);
  ASSERT_EQ(image->SaveBmp(path.c_str()), 1);
}

void ScreenTest::WriteLayout(const std::string& config_xml) { data_.Write("config.xml", config_xml); }

void ScreenTest::WriteScreenData() {
  WriteLayout(kLayout);
  WritePicture("brand", 8, 8);
  WritePicture("title/title", 8, 8);
  WritePicture("title/rm_parts", 8, 8);
  // The widths 11 to 14 serve as page numbers that a test can read back from a sprite's cell.
  for (int page = 1; page <= 4; ++page) WritePicture("title/rm_base" + std::to_string(page), 10 + page, 1);
  for (const char* screen : {"cg", "s"}) {
    WritePicture(std::string("title/") + screen + "_thumb1", 8, 8);
    for (int page = 1; page <= 2; ++page)
      WritePicture(std::string("title/") + screen + "_p" + std::to_string(page), 10 + page, 1);
  }
}

void ScreenTest::Rest(int x, int y, int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back(Step{x, y, 0});
}

void ScreenTest::Click(int x, int y) { steps_.push_back(Step{x, y, INPUT_LBUTTON}); }

void ScreenTest::RightClick() {
  // The position is that of the last queued step, not of the pointer now; the pointer counts when
  // the queue is empty.
  const Step last = steps_.empty() ? Step{x_, y_, 0} : steps_.back();
  steps_.push_back(Step{last.x, last.y, INPUT_RBUTTON});
}

void ScreenTest::Play(InputState& input) {
  if (!steps_.empty()) {
    const Step step = steps_.front();
    steps_.pop_front();
    x_ = step.x;
    y_ = step.y;
    // Added to the driver's input rather than replacing it. A press lasts one frame, since the
    // next step brings its own buttons.
    input.pressed |= step.pressed;
    input.down |= step.pressed;
    idle_ = 0;
  } else if (++idle_ > kIdleLimit) {
    ADD_FAILURE() << "the screen still waits " << kIdleLimit << " frames after the player's last step";
    throw PlayerGaveUp{};
  }
  input.mouse_x = x_;
  input.mouse_y = y_;
  // Runs last, so the callback sees this frame's step already taken and the pointer moved.
  if (on_frame) on_frame();
}

std::vector<Sprite*> ScreenTest::Sprites() const {
  std::vector<Sprite*> sprites;
  g_Screen->ForEachChild([&sprites](Node* node) {
    // Other kinds of node among the children are skipped.
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprites.push_back(sprite);
  });
  return sprites;
}

void TitleSubScreenTest::SetUp() {
  ScreenTest::SetUp();
  WriteScreenData();
  title_picture.reset(CreateImage(32));
  title_picture->Create(8, 8);
  g_SeenPictures = std::make_unique<PictureCodeList>();
  script.Compile("あ\n", "test.txt");
  g_GameScript = &script;
}

void TitleSubScreenTest::TearDown() {
  // Cleared first, because script is a member and goes away with the fixture.
  g_GameScript = nullptr;
  g_SeenPictures.reset();
  ScreenTest::TearDown();
}

CellCorner CellOf(const Sprite& sprite) {
  SpriteCell cell;
  sprite.GetCell(&cell);
  return CellCorner{cell.source.left, cell.source.top};
}

std::ostream& operator<<(std::ostream& out, const CellCorner& corner) {
  return out << "(" << corner.x << ", " << corner.y << ")";
}

std::ostream& operator<<(std::ostream& out, const ScreenPoint& point) {
  return out << "(" << point.x << ", " << point.y << ")";
}
