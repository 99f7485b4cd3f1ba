#pragma once

class GameCommand;
class ScriptCommand;

// SEL: a choice of one to three texts; answers the page command in front of the chosen label.
ScriptCommand* ExecuteSel(GameCommand& command);
// SSL: the choice screen of pictures; answers the jump table's target.
ScriptCommand* ExecuteSsl(GameCommand& command);
