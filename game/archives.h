#pragma once

class Archive;

// The archive (or folder) of the game's scripts and of "config.xml"; open for the whole run.
extern Archive* g_ScriptArchive;
