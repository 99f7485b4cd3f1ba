#pragma once

class GameCommand;
class ScriptCommand;

// MESSAGE: shows a text line in the message box, with the voice written next to it; answers the following
// command.
ScriptCommand* ExecuteMessage(GameCommand& command);
