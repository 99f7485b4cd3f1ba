#include "graphics/hover_tracker.h"

#include <gtest/gtest.h>

#include "graphics/group_node.h"

namespace {

const RECT kButtons[] = {{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 50, 10}, {60, 0, 70, 10}};

TEST(HoverTracker, FollowsThePointerAndLetsTheCallerMoveTheSelectionOnlyAtRest) {
  struct Step {
    const char* what;
    int count;             // of kButtons in use
    int x, y;
    int set_selection;     // the caller's change before the call, -9 for none
    int answer;
    int changed;
    int selection;
  } const steps[] = {
      {"outside at first", 4, 100, 100, -9, -1, 1, -1},
      {"still outside", 4, 100, 100, -9, -1, 0, -1},
      {"enters rectangle 2", 4, 45, 5, -9, 2, 1, 2},
      // Entering did not store the point, so the pointer at rest takes the selection back.
      {"keyboard moved to 3, pointer still", 4, 45, 5, 3, 2, 1, 2},
      {"moves inside 2", 4, 46, 5, -9, 2, 0, 2},
      {"right edge excluded", 4, 50, 5, -9, -1, 1, -1},
      {"enters 0", 4, 0, 9, -9, 0, 1, 0},
      {"leaves again", 4, 15, 5, -9, -1, 1, -1},
      // Buttons that appear under a pointer at rest: entered without a move, so the point is stored.
      {"moves outside the buttons in use", 2, 65, 5, -9, -1, 0, -1},
      {"button 3 appears under the resting pointer", 4, 65, 5, -9, 3, 1, 3},
      {"at rest: the keyboard's choice stands", 4, 65, 5, 1, 1, 0, 1},
      {"moves: the pointer takes it back", 4, 66, 5, -9, 3, 1, 3},
  };
  HoverTracker tracker;
  for (const Step& s : steps) {
    if (s.set_selection != -9) tracker.selection = s.set_selection;
    EXPECT_EQ(tracker.Update(kButtons, s.count, s.x, s.y, nullptr), s.answer) << s.what;
    EXPECT_EQ(tracker.changed, s.changed) << s.what;
    EXPECT_EQ(tracker.selection, s.selection) << s.what;
  }
}

TEST(HoverTracker, TakesThePointerIntoTheNodesCoordinates) {
  GroupNode group;
  group.SetPositionF(100, 50);
  HoverTracker tracker;
  EXPECT_EQ(tracker.Update(kButtons, 4, 125, 55, &group), 1);
  EXPECT_EQ(tracker.Update(kButtons, 4, 25, 5, &group), -1);
  EXPECT_EQ(tracker.last_x, -75);
  EXPECT_EQ(tracker.last_y, -45);
}

}  // namespace
