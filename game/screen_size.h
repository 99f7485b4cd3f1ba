#pragma once

// The client area the game draws and reads the pointer in.
constexpr int g_ScreenWidth = 800;
constexpr int g_ScreenHeight = 600;
