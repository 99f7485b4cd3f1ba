#pragma once

class TextScript;

// The script being compiled; ScriptParseError reads its file name and line.
extern TextScript* g_CompilingScript;

// Parses the script's text (its reader set on it) into its command list; 0 when accepted. Every error
// throws.
int ScriptParse(TextScript& script);

// Traces "<file>(-1): <message>" and throws ExceptionHandle naming the script file and the reader's line.
[[noreturn]] void ScriptParseError(const char* message);
