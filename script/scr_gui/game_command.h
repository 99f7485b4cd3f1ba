#pragma once

#include <cstddef>
#include <cstdint>

#include "core/block_pools.h"
#include "script/script_command.h"

// The record of every command the game's script compiles: it runs the presentation commands itself and
// hands the control commands to ScriptCommand. Every record is one element of BlockPool32, so the pool is
// empty again after every game unless a command leaked.
class GameCommand : public ScriptCommand {
 public:
  explicit GameCommand(int32_t line) : ScriptCommand(line) {}

  // Runs the handler of the command's type and answers the command to run next (null ends the run). A
  // script error leaving it, from a handler or from ScriptCommand::Execute, carries this command's line.
  ScriptCommand* Execute() override;

  static void* operator new(size_t size);
  static void operator delete(void* element);

 protected:
  // Runs the handler of the command's type; a derived command may stand in for handlers.
  virtual ScriptCommand* Dispatch();

 private:
  // SFS: the scene reached, kept once among the scene-replay flags.
  ScriptCommand* AddScenePlayFlag();
};
static_assert(sizeof(GameCommand) == kBlockPool32ElementSize, "a game command is one element of BlockPool32");

// Gives an element of a game command back to BlockPool32.
void FreeGameCommand(void* element);

// BlockPool::GetUsage of the pool of the game commands.
void GetGameCommandPoolUsage(size_t* bytes_in_use, size_t* bytes_free, size_t* bytes_total, size_t* blocks);
