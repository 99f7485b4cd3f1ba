#pragma once

#include <cstdint>

// The page after whose page break the next script run starts (-1: the start of the script). A load sets it
// to the page of the save file; a new game sets it itself.
extern int32_t g_ResumePage;
