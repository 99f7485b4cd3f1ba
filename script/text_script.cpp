#include "script/text_script.h"

#include "script/script_command.h"

TextScript::~TextScript() {
  // The commands go first, while the jump table and the file name still exist.
  while (Count() != 0) delete Head();
}

ScriptCommand* TextScript::NewNode() { return new ScriptCommand(line_); }

void TextScript::EndRun() {}

intptr_t TextScript::Callback(int, intptr_t, intptr_t) { return 0; }

ScriptCommand* TextScript::FirstCommand() const { return static_cast<ScriptCommand*>(Head()); }
