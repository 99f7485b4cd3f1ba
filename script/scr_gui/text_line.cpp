#include "script/scr_gui/text_line.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/sjis.h"
#include "game/button_frame_window.h"
#include "game/char_record.h"
#include "game/frame_step.h"
#include "game/game_settings.h"
#include "game/message_window.h"
#include "game/run_act.h"
#include "game/window_acts.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/background_fades.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/system_data.h"
#include "script/script_exception.h"
#include "script/script_util.h"

namespace {

// What the expansion buffer of a line holds, its terminator aside.
constexpr size_t kExpandedTextLimit = 1023;
// The line's type while it plays the voices next to it: a VOI then sees no text line beside it.
constexpr auto kPlayingVoices = static_cast<CommandType>(255);

const char* const kSpeakerBracket = "【";

GameCommand* VoiceAt(ListNode* node) {
  auto* const command = static_cast<GameCommand*>(node);
  return command != nullptr && command->Type() == CommandType::VOI ? command : nullptr;
}

// A voice written right before or after the line starts with it: both when both are there, the second
// replacing the first.
void PlayVoices(GameCommand& line) {
  for (GameCommand* const voice : {VoiceAt(line.Prev()), VoiceAt(line.Next())}) {
    if (voice == nullptr) continue;
    line.SetType(kPlayingVoices);
    try {
      voice->Execute();
    } catch (...) {
      line.SetType(CommandType::MESSAGE);
      throw;
    }
    line.SetType(CommandType::MESSAGE);
  }
}

// The line's text with "#1" and "#2" replaced by the hero's family and given names; a "#" before anything
// else stays. Cut to what the buffer holds on a character boundary, so that long names cannot overrun it.
std::string ExpandHeroNames(const char* text) {
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
  while (*p != 0 && out.size() <= kExpandedTextLimit) {
    if (IsSjisLeadByte(*p)) {
      if (p[1] == 0) break;  // a lead byte without its trail byte is no character
      out.append(reinterpret_cast<const char*>(p), 2);
      p += 2;
    } else if (*p == '#' && (p[1] == '1' || p[1] == '2')) {
      out += p[1] == '1' ? g_SystemData.family_name : g_SystemData.given_name;
      p += 2;
    } else {
      out += static_cast<char>(*p++);
    }
  }
  out.resize(SjisFitLength(out.c_str(), out.size(), kExpandedTextLimit));
  return out;
}

// The backlog's voice: the one before the line, or else the one after it; "00" before it means none.
std::string BackLogVoice(GameCommand& line) {
  const GameCommand* voice = VoiceAt(line.Prev());
  if (voice == nullptr) voice = VoiceAt(line.Next());
  const char* const name = voice != nullptr ? voice->Arg(0) : nullptr;
  if (name == nullptr || std::strcmp(name, "00") == 0) return std::string();
  std::string upper(name);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

bool BeginsWithSpeaker(const char* text) {
  return std::strncmp(text, kSpeakerBracket, std::strlen(kSpeakerBracket)) == 0;
}

// Character by character at the message speed, each character checked for a font change. Answers the code
// of a ScriptException that ended the printing, or -1.
int32_t PrintSlowly(GameCommand& line, MessageWindow& window, uint32_t colour, const std::string& text,
                    bool from_cursor) {
  const auto records = std::make_unique<CharRecord[]>(kCharRecordBufferSize);
  ExpandMessageText(&line, records.get(), kCharRecordBufferSize, text.c_str());
  window.SetTextColour(colour);
  const int delay = g_MessageBox->speedFactor * g_MessageSpeed / 100;
  window.charDelay = delay;
  window.charCallback = CheckAbort;
  window.callbackWord = 0;
  window.waitSwitch = 1;
  try {
    if (!from_cursor) window.Print(&line, SwapRedBlue(colour), delay, "\n", CheckAbort, 0);
    window.ExecuteRecords(&line, records.get());
  } catch (const ScriptException& exception) {
    return exception.code;
  }
  return -1;
}

}  // namespace

void ApplyFontChange(TextWindow& window) {
  SIZE size;
  window.GetFontSize(&size);
  window.SetFont(size.cx, size.cy - size.cx, g_Settings.font_name);
  g_RunState &= ~RUNSTATE_FONT;
}

void PrintLineAtOnce(TextWindow& window, const char* text) {
  const uint32_t colour = SwapRedBlue(window.GetTextColour());
  if (!BeginsWithSpeaker(text)) window.Print(nullptr, colour, 0, "\n", nullptr, 0);
  window.Print(nullptr, colour, 0, text, nullptr, 0);
}

ScriptCommand* ExecuteMessage(GameCommand& command) {
  ShowBackgroundTransition();
  if (!g_MessageBox->IsVisible()) RunACTToEnd(OpenWindowAct, static_cast<FrameWindow*>(g_MessageBox));
  PlayVoices(command);

  MessageWindow& window = *g_MessageBox->Window();
  window.Clear(0);
  StepFrame();
  window.SetCursor(0, 0);
  window.autoWait = g_AutoWait;
  const uint32_t colour = window.GetTextColour();  // 0x00BBGGRR

  const std::string text = ExpandHeroNames(command.Arg(0));
  AppendBackLog(text, BackLogVoice(command));
  if ((g_RunState & RUNSTATE_FONT) != 0) ApplyFontChange(window);
  window.SetStyle(window.GetStyle() | TEXT_ANTIALIAS);

  int32_t caught = -1;
  if (g_SkipMode.mode != kSkipOff) {
    PrintLineAtOnce(window, text.c_str());
  } else {
    // A speaker's name in brackets takes the first line of the box; other text begins on the second. A font
    // changed meanwhile starts the line over in the new font.
    while ((caught = PrintSlowly(command, window, colour, text, BeginsWithSpeaker(text.c_str()))) ==
           SCRIPTEXC_ABORT) {
      window.Clear(0);
      window.SetCursor(0, 0);
      ApplyFontChange(window);
    }
  }
  g_TextShown = 1;
  if (caught >= 0) throw ScriptException{caught};
  return command.NextCommand();
}
