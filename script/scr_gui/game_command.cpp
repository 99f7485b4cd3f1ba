/*
 * Routes each compiled command of the script to its handler and passes back the command that runs
 * next. Execute wraps Dispatch so that a script error raised in a handler leaves with this
 * command's line. The records live in BlockPool32, which the class's own new and delete use.
 */
#include "script/scr_gui/game_command.h"

#include "script/scr_gui/choice_commands.h"
#include "script/scr_gui/ending_commands.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_wait.h"
#include "script/scr_gui/picture_commands.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/text_line.h"
#include "script/text_script.h"

void* GameCommand::operator new(size_t size) { return BlockPool32.New(size); }

void GameCommand::operator delete(void* element) { FreeGameCommand(element); }

// Gives back the storage only and runs no destructor, so a live command must be ended with delete,
// which destroys it first and then comes here.
void FreeGameCommand(void* element) { BlockPool32.Free(element); }

void GetGameCommandPoolUsage(size_t* bytes_in_use, size_t* bytes_free, size_t* bytes_total, size_t* blocks) {
  BlockPool32.GetUsage(bytes_in_use, bytes_free, bytes_total, blocks);
}

ScriptCommand* GameCommand::Execute() {
  try {
    return Dispatch();
  } catch (const TextScript::ScriptError& error) {
    // A fresh error is thrown, holding just this line and the old code.
    throw TextScript::ScriptError{Line(), error.code};
  } catch (TextScript::ScriptError2& error) {
    // Caught by non-const reference and rethrown with a bare throw, so the same object travels on
    // with its other contents intact and only the line changed.
    error.line = Line();
    throw;
  }
}

ScriptCommand* GameCommand::Dispatch() {
  switch (Type()) {
    case CommandType::MESSAGE:
      return ExecuteMessage(*this);
    case CommandType::GRP:
      return ExecuteGrp(*this);
    case CommandType::CHR:
      return ExecuteChr(*this);
    case CommandType::CHL:
      return ExecuteChl(*this);
    case CommandType::WAV:
      return ExecuteWav(*this);
    case CommandType::SEL:
      return ExecuteSel(*this);
    case CommandType::VOI:
      return ExecuteVoi(*this);
    case CommandType::SFS:
      return AddScenePlayFlag();
    case CommandType::TOF:
      return ExecuteTof(*this);
    case CommandType::SSL:
      return ExecuteSsl(*this);
    case CommandType::END:
    case CommandType::END2:
      return ExecuteEnd(*this);
    case CommandType::END1:
      return ExecuteEnd1(*this);
    case CommandType::SED:
      return ExecuteSed(*this);
    case CommandType::PAGE:
      return ExecutePage(*this);
    case CommandType::FLS:
      return ExecuteFls(*this);
    // The six sound types share one handler, which receives the whole command and can tell them
    // apart by Type().
    case CommandType::S1A:
    case CommandType::S1B:
    case CommandType::S1M:
    case CommandType::S2A:
    case CommandType::S2B:
    case CommandType::S2M:
      return ExecuteSoundEffect(*this);
    default:
      // The control commands and the codes no keyword builds.
      return ScriptCommand::Execute();
  }
}

// The cast is unchecked: it holds because GameScript::NewNode makes these commands for its own
// script. A GameCommand under another kind of script must not reach it.
ScriptCommand* GameCommand::AddScenePlayFlag() {
  static_cast<GameScript*>(Script())->AddScenePlayFlag(Arg(0));
  return NextCommand();
}
