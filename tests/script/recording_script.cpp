/*
 * Builds scripts whose game commands write a log entry instead of showing or playing something.
 * The compiler asks NewNode for each command, so a compiled script consists of RecordingCommands,
 * and running it calls their Execute, which either logs or hands over to the base class.
 */
#include "tests/script/recording_script.h"

#include <memory>

#include "core/block_pools.h"

namespace {

class RecordingCommand : public ScriptCommand {
 public:
  using ScriptCommand::ScriptCommand;

  // New and delete have to name the same pool. The class adds no fields, so it needs no more room
  // than its base.
  static void* operator new(size_t size) { return BlockPool32.New(size); }
  static void operator delete(void* element) { BlockPool32.Free(element); }

  ScriptCommand* Execute() override {
    // Control commands such as JMP need the base version, because the command it returns decides
    // where the run continues.
    if (!IsGameCommand(Type())) return ScriptCommand::Execute();
    // The cast is unchecked; it holds because only RecordingScript::NewNode creates these
    // commands.
    auto& script = static_cast<RecordingScript&>(*Script());
    if (script.on_command) script.on_command(*this);
    std::string entry = CommandTypeName(Type());
    for (int32_t i = 0; i < ArgCount(); ++i) entry += std::string(" ") + Arg(i);
    // A page keeps its number in Aux and not among its arguments, which gives entries such as
    // "PAGE 2".
    if (Type() == CommandType::PAGE) entry += " " + std::to_string(Aux());
    script.log.push_back(entry);
    return NextCommand();
  }

 private:
  static bool IsGameCommand(CommandType type) {
    switch (type) {
      case CommandType::MESSAGE: case CommandType::GRP: case CommandType::CHR: case CommandType::CHL:
      case CommandType::WAV: case CommandType::SEL: case CommandType::VOI: case CommandType::SFS:
      case CommandType::TOF: case CommandType::SSL: case CommandType::END: case CommandType::END1:
      case CommandType::END2: case CommandType::SED: case CommandType::PAGE: case CommandType::FLS:
      case CommandType::S1A: case CommandType::S1B: case CommandType::S1M: case CommandType::S2A:
      case CommandType::S2B: case CommandType::S2M:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

ScriptCommand* RecordingScript::NewNode() { return new RecordingCommand(Line()); }

std::string CommandTypeName(CommandType type) {
  // Indexed by the numeric value of the type, so the order must follow the enum. "32" and "33"
  // hold the places of two unnamed codes and keep PAGE at 34.
  static const char* const kNames[] = {
      "RETURN", "MESSAGE", "GRP", "CHR", "CHL", "LAB", "MENUEND", "MAKEMENU", "WAV", "PST", "SEL",
      "RMS", "CLM", "LGR", "VOI", "JMP", "RJP", "PJP", "RSP", "RST", "RSX", "SFS", "DON", "DOF",
      "TOF", "IVG", "SSL", "END", "END1", "END2", "SED", "DGR", "32", "33", "PAGE", "FLS", "S1A",
      "S1B", "S1M", "S2A", "S2B", "S2M"};
  const auto code = static_cast<size_t>(type);
  return code < std::size(kNames) ? kNames[code] : std::to_string(code);
}

std::unique_ptr<RecordingScript> CompileScript(const std::string& text, const char* jump_table) {
  auto script = std::make_unique<RecordingScript>();
  if (jump_table != nullptr) script->LoadJumpTable(jump_table, "iv.txt");
  script->Compile(text.c_str(), "test.txt");
  return script;
}
