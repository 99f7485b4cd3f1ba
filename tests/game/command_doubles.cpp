/*
 * A HookedScript builds its nodes as HookedCommand, whose Dispatch looks the type up in the table
 * of built handlers and among the doubles a test has set. When both know it, Handle logs the call
 * and runs the double; otherwise the base class dispatches. The log and the doubles are file-wide,
 * so they outlast a script until ResetDoubles clears them.
 */
#include "tests/game/command_doubles.h"

#include <map>

#include "script/scr_gui/game_command.h"

namespace {

std::vector<std::string> log;
std::map<CommandType, HandlerDouble> doubles;

ScriptCommand* Handle(const char* name, GameCommand& command) {
  std::string entry = name;
  for (int i = 0; i < command.ArgCount(); ++i) entry += std::string(" ") + command.Arg(i);
  log.push_back(entry);
  const auto found = doubles.find(command.Type());
  return found != doubles.end() ? found->second(command) : command.NextCommand();
}

// The types whose handlers the game has built, by their log names.
const std::map<CommandType, const char*> kBuiltHandlers = {
    {CommandType::MESSAGE, "MESSAGE"}, {CommandType::PAGE, "PAGE"}, {CommandType::SEL, "SEL"},
    {CommandType::SSL, "SSL"},         {CommandType::TOF, "TOF"},   {CommandType::END, "END"},
    {CommandType::END1, "END1"},       {CommandType::END2, "END2"}, {CommandType::SED, "SED"},
    {CommandType::FLS, "FLS"},
};

class HookedCommand : public GameCommand {
 public:
  using GameCommand::GameCommand;

  ScriptCommand* Dispatch() override {
    const auto built = kBuiltHandlers.find(Type());
    // Both lookups must succeed: a double set for a type outside the table is neither run nor
    // logged, and a listed type without a double leaves no entry either.
    if (built != kBuiltHandlers.end() && doubles.count(Type()) != 0) return Handle(built->second, *this);
    return GameCommand::Dispatch();
  }
};
static_assert(sizeof(HookedCommand) == sizeof(GameCommand), "a hooked command is one element of BlockPool32");

}  // namespace

std::vector<std::string>& CommandLog() { return log; }

std::vector<std::string> TakeCommandLog() {
  std::vector<std::string> taken;
  taken.swap(log);
  return taken;
}

void SetHandlerDouble(CommandType type, HandlerDouble handler) { doubles[type] = std::move(handler); }

void ResetDoubles() {
  doubles.clear();
  log.clear();
}

ScriptCommand* HookedScript::NewNode() { return new HookedCommand(Line()); }

