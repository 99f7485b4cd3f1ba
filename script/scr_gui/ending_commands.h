#pragma once

class GameCommand;
class ScriptCommand;

// TOF closes the message box. END and END2 fade to black, show the ending pictures and go back to the title;
// END1 the same without the pictures; SED ends a replayed scene; FLS flashes white.
ScriptCommand* ExecuteTof(GameCommand& command);
ScriptCommand* ExecuteEnd(GameCommand& command);
ScriptCommand* ExecuteEnd1(GameCommand& command);
ScriptCommand* ExecuteSed(GameCommand& command);
ScriptCommand* ExecuteFls(GameCommand& command);
