#pragma once

class GameCommand;
class ScriptCommand;

// PAGE: the page break (read flag, wait, variables snapshot, current page); answers the following command,
// or the target of the debug jump.
ScriptCommand* ExecutePage(GameCommand& command);
