#pragma once

class GameCommand;
class ScriptCommand;

// Compose a picture into g_WorkImage; the next text line or choice shows it.
void ShowGrpPicture(const char* code);
// kind 3: a CHR scene picture, 4: a CHL character added to the picture.
void ShowCharacterPicture(const char* code, int kind);

// GRP, CHR, CHL: each answers the following command.
ScriptCommand* ExecuteGrp(GameCommand& command);
ScriptCommand* ExecuteChr(GameCommand& command);
ScriptCommand* ExecuteChl(GameCommand& command);
