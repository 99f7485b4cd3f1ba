#include "script/scr_gui/back_log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BackLog, TheSixtyFirstTextRemovesTheOldest) {
  ClearBackLog();
  for (int i = 1; i <= 61; ++i) AppendBackLog("text " + std::to_string(i), i % 2 ? "V" + std::to_string(i) : "");
  ASSERT_EQ(g_BackLog.size(), 60u);
  EXPECT_EQ(g_BackLog.front().text, "text 2");
  EXPECT_EQ(g_BackLog.front().voice, "");
  EXPECT_EQ(g_BackLog.back().text, "text 61");
  EXPECT_EQ(g_BackLog.back().voice, "V61");
  ClearBackLog();
  EXPECT_TRUE(g_BackLog.empty());
}

}  // namespace
