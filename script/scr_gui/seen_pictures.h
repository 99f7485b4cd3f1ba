#pragma once

#include <list>
#include <memory>
#include <string>

// The picture codes the player has seen in this game (the first three characters of every background shown),
// each once, in the order they were first seen; they unlock the CG album. Made empty at the start of every
// game, refilled from "save00.dat", destroyed at the game's end; null between games.
using PictureCodeList = std::list<std::string>;
extern std::unique_ptr<PictureCodeList> g_SeenPictures;

// True when the list exists and holds the code, whole, compared without regard to ASCII case.
bool IsPictureSeen(const char* code);
