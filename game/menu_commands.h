#pragma once

#include <cstdint>

// The command ids of menu 110 and accelerator table 128.
constexpr uint32_t CMD_QUIT = 40000;          // "終了(&X)"
constexpr uint32_t CMD_FULL_SCREEN = 40001;   // Alt+Enter
constexpr uint32_t CMD_F10 = 40002;           // F10, which does nothing
constexpr uint32_t CMD_TITLE = 40003;         // "タイトルに戻る(&X)"
constexpr uint32_t CMD_DRAW_SPEED1 = 40004;   // "通常"; then 2, 4, 8, 16 times up to 40008
constexpr uint32_t CMD_DRAW_AUTO = 40009;     // "自動"
constexpr uint32_t CMD_SAVE = 40010;          // "セーブする(&S)"
constexpr uint32_t CMD_LOAD = 40011;          // "ロードする(&L)"
constexpr uint32_t CMD_STEP_BACK = 40012;     // Ctrl+Z
constexpr uint32_t CMD_VARIABLES = 40013;     // "変数表示"
constexpr uint32_t CMD_FLAGS = 40014;         // no item, no key
constexpr uint32_t CMD_SPEED_SLOW = 40017;    // message speed: "遅い" .. "最速" up to 40020
constexpr uint32_t CMD_SPEED_FASTEST = 40020;
constexpr uint32_t CMD_AUTO_FIRST = 40021;    // auto speed: 40021 (no item), "遅い" 40022 .. "最速" 40025
constexpr uint32_t CMD_AUTO_LAST = 40025;
constexpr uint32_t CMD_SOUND_SETTINGS = 40027;
constexpr uint32_t CMD_SYSTEM_SETTINGS = 40028;
constexpr uint32_t CMD_HERO_NAME = 40029;
constexpr uint32_t CMD_MANUAL = 40030;

// The radio item of each menu index of the message speed (0..3) and the auto wait (0..4).
constexpr uint32_t kMessageSpeedItems[4] = {40020, 40019, 40018, 40017};
constexpr uint32_t kAutoWaitItems[5] = {40021, 40025, 40024, 40023, 40022};
