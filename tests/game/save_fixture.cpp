/*
 * Gives each test the same starting state and raw access to the slot files. ResetGame() runs
 * before and after each test because the state lives in globals, which outlast the fixture.
 */
#include "tests/game/save_fixture.h"

#include <fstream>
#include <iterator>

#include "graphics/init_graphics.h"
#include "graphics/sprite.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/resume_page.h"
#include "script/scr_gui/save_file.h"
#include "script/script_globals.h"
#include "script/variables.h"

namespace {

void ResetGame() {
  for (PageStateRecord& record : g_PageState) record = PageStateRecord();
  g_Variables.Clear();
  ClearPageVariables();
  ClearBackLog();
  g_CurrentPage = 0;
  g_ResumePage = -1;
}

}  // namespace

// dir_ is declared before cwd_, so its path is ready when cwd_ is built from it.
SaveFixture::SaveFixture() : cwd_(dir_.Path()) {
  InitGraphics();
  dir_.MakeDir("save");
  ResetGame();
}

SaveFixture::~SaveFixture() {
  // The sprite goes first: background_, whose picture it was given, is a member and is destroyed
  // only after this body.
  if (g_BackgroundSprite != nullptr) g_BackgroundSprite->Destroy();
  g_BackgroundSprite = nullptr;
  ResetGame();
}

void SaveFixture::ShowBackground(uint32_t top, uint32_t bottom) {
  background_.reset(CreateImage(32));
  background_->Create(800, 600);
  const RECT upper{0, 0, 800, 300};
  const RECT lower{0, 300, 800, 600};
  background_->FillRect(&upper, top, 255);
  background_->FillRect(&lower, bottom, 255);
  if (g_BackgroundSprite == nullptr) g_BackgroundSprite = new Sprite(nullptr, nullptr, 0);
  g_BackgroundSprite->SetImage(background_.get());
}

std::string SaveFixture::SlotBytes(int slot) const {
  std::ifstream in(dir_.File(SaveSlotPath(slot)), std::ios::binary);
  // A missing file gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void SaveFixture::WriteSlot(int slot, const std::string& bytes) const { dir_.Write(SaveSlotPath(slot), bytes); }

// Low byte first: 2024 is 0x07E8 and becomes E8 07.
std::string Le16(uint16_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

std::string Le32(uint32_t value) { return Le16(static_cast<uint16_t>(value)) + Le16(static_cast<uint16_t>(value >> 16)); }
