#pragma once

class Archive;

// The three archives (packs, or folders of loose files), open from the start of the run loop to its end.
extern Archive* g_SystemArchive;  // "system.saf": the system sounds and the picture "SYSTEM"
extern Archive* g_ScriptArchive;  // the scripts, "config.xml" and the pictures
extern Archive* g_SoundArchive;   // music, voices and effects
