#include <gtest/gtest.h>

#include <string>

#include "graphics/draw_context.h"
#include "graphics/group_node.h"
#include "graphics/matrix_stack.h"
#include "graphics/node_message.h"
#include "graphics/placed_node.h"
#include "tests/graphics/draw_state.h"

namespace {

// Answers a hit test inside its area (in the parent's coordinates) and notes the point it was asked with.
class HitBox : public PlacedNode {
 public:
  explicit HitBox(RECT area) : area_(area) {}
  int OnMessage(int code, intptr_t a, intptr_t b) override {
    if (code != NODE_HITTEST) return PlacedNode::OnMessage(code, a, b);
    const POINT& point = *reinterpret_cast<POINT*>(a);
    asked = point;
    if (!PointInRect(area_, point.x, point.y)) return 0;
    *reinterpret_cast<Node**>(b) = this;
    return 1;
  }
  POINT asked{-999, -999};

 private:
  RECT area_;
};

// Notes where its position lands while the tree is drawn, as a sprite finds it.
class DrawProbe : public PlacedNode {
 public:
  void Draw(DrawContext* /*context*/) override {
    PlacementReset();
    drawn_at = matrix->TransformPoint(position);
    record = accumulated;
    ++draws;
  }
  Point16 drawn_at;
  TransformRecord record;
  int draws = 0;
};

// root (0, 0) > group > child: the group under test, the child the node whose screen position is asked.
struct Placed {
  Placed() {
    root->AddChild(group);
    group->AddChild(child);
  }
  ~Placed() { root->Destroy(); }

  POINT ChildOnScreen(POINT local) {
    child->ToScreen(&local, 1);
    return local;
  }

  GroupNode* root = new GroupNode;
  GroupNode* group = new GroupNode;
  DrawProbe* child = new DrawProbe;
};

TEST(Placement, AChildLandsWhereTheGroupsTransformPutsIt) {
  struct Case {
    const char* what;
    int mode;
    Vector3 pivot, scale;
    Angle3 rotation, pre_rotation;
    POINT expected;  // the child at (10, 0) in a group at (100, 50)
  } const cases[] = {
      {"plain", 3, {}, {1, 1, 1}, {}, {}, {110, 50}},
      {"scaled", 3, {}, {2, 2, 1}, {}, {}, {120, 50}},
      {"scaled about a pivot", 3, {4, 0, 0}, {2, 2, 1}, {}, {}, {112, 50}},
      {"scale off", 1, {4, 0, 0}, {2, 2, 1}, {}, {}, {106, 50}},
      {"pivot off", 2, {4, 0, 0}, {2, 2, 1}, {}, {}, {120, 50}},
      {"rotated a quarter", 3 | 4, {}, {1, 1, 1}, {0, 0, 16384}, {}, {100, 60}},
      {"rotation off", 3, {}, {1, 1, 1}, {0, 0, 16384}, {}, {110, 50}},
      {"rotated about the pivot", 3 | 4, {10, 0, 0}, {1, 1, 1}, {0, 0, 16384}, {}, {100, 50}},
      {"rotated about the parent's origin", 3 | 8, {}, {1, 1, 1}, {}, {0, 0, 16384}, {-50, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Placed tree;
    tree.group->SetPositionF(100, 50);
    tree.group->mode = c.mode;
    tree.group->pivot = c.pivot;
    tree.group->scale = c.scale;
    tree.group->rotation = c.rotation;
    tree.group->pre_rotation = c.pre_rotation;
    tree.child->SetPositionF(10, 0);
    tree.child->scale = {5, 5, 5};  // the node's own transform plays no part
    tree.child->mode = 15;
    tree.child->rotation = {0, 0, 8000};
    const POINT at = tree.ChildOnScreen({0, 0});
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
  }
}

TEST(Placement, ConvertsPointsAndRectanglesBothWays) {
  Placed tree;
  tree.root->SetPositionF(1, 2);
  tree.group->SetPositionF(100, 50);
  tree.child->SetPositionF(9, 18);

  POINT points[] = {{0, 0}, {-5, 7}};
  tree.child->ToScreen(points, 2);
  EXPECT_EQ(points[0].x, 110);
  EXPECT_EQ(points[0].y, 70);
  EXPECT_EQ(points[1].x, 105);
  EXPECT_EQ(points[1].y, 77);
  tree.child->ToLocal(points, 2);
  EXPECT_EQ(points[1].x, -5);
  EXPECT_EQ(points[1].y, 7);

  RECT rect{0, 0, 10, 20};
  tree.child->ToScreenRect(rect);
  EXPECT_EQ(rect.left, 110);
  EXPECT_EQ(rect.top, 70);
  EXPECT_EQ(rect.right, 120);
  EXPECT_EQ(rect.bottom, 90);
  tree.child->ToLocalRect(rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.bottom, 20);

  // Without a parent only the node's own position counts, truncated.
  DrawProbe loose;
  loose.SetPositionF(10.9f, -3.9f);
  POINT p{};
  loose.ToScreen(&p, 1);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, -3);
}

TEST(Placement, GroupBoundsScaleWithTheGroupAndItsAncestors) {
  Placed tree;
  GroupNode* const inner = new GroupNode;
  tree.group->AddChild(inner);
  tree.group->scale = {2, 2, 1};
  inner->SetPositionF(10, 5);
  inner->scale = {1.5f, 0.25f, 1};
  inner->SetSize(41, 30);

  RECT bounds{};
  inner->GetBounds(bounds);
  EXPECT_EQ(bounds.left, 20);
  EXPECT_EQ(bounds.top, 10);
  EXPECT_EQ(bounds.right, 20 + 123);  // 41 × 2 × 1.5
  EXPECT_EQ(bounds.bottom, 10 + 15);  // 30 × 2 × 0.25

  RECT untouched{1, 2, 3, 4};
  tree.child->GetBounds(untouched);  // a placed leaf has no bounds
  EXPECT_EQ(untouched.right, 3);
}

TEST(Placement, HitTestsAskTheTopmostChildInTheGroupsCoordinates) {
  GroupNode* const root = new GroupNode;
  GroupNode* const group = new GroupNode;
  root->AddChild(group);
  group->SetPositionF(10.7f, 5.2f);
  group->scale = {3, 3, 3};  // rotation and scale play no part
  HitBox* const below = new HitBox({0, 0, 50, 50});
  HitBox* const above = new HitBox({20, 20, 30, 30});
  group->AddChild(below);
  group->AddChild(above);

  struct Case {
    POINT point;
    Node* expected;
    POINT after;  // the point as the root's answer leaves it
  } const cases[] = {
      {{35, 30}, above, {25, 25}},   // both contain it: the last child answers
      {{15, 10}, below, {5, 5}},
      {{100, 100}, nullptr, {100, 100}},  // nobody: moved back
  };
  for (const Case& c : cases) {
    POINT point = c.point;
    Node* result = reinterpret_cast<Node*>(1);
    const int answer =
        root->OnMessage(NODE_HITTEST, reinterpret_cast<intptr_t>(&point), reinterpret_cast<intptr_t>(&result));
    EXPECT_EQ(answer, c.expected ? 1 : 0) << c.point.x;
    EXPECT_EQ(result, c.expected) << c.point.x;
    EXPECT_EQ(point.x, c.after.x) << c.point.x;
    EXPECT_EQ(point.y, c.after.y) << c.point.x;
  }
  EXPECT_EQ(above->asked.x, 100 - 10);  // offset by (10, 5), the position truncated
  EXPECT_EQ(above->asked.y, 100 - 5);

  group->Hide();
  POINT point{35, 30};
  Node* result = reinterpret_cast<Node*>(1);
  const intptr_t b = reinterpret_cast<intptr_t>(&result);
  EXPECT_EQ(group->OnMessage(NODE_HITTEST, reinterpret_cast<intptr_t>(&point), b), 0);
  EXPECT_EQ(result, reinterpret_cast<Node*>(1));  // untouched
  EXPECT_EQ(point.x, 35);
  root->Destroy();
}

TEST(Placement, DrawingComposesTheGroupsOnTheCurrentMatrix) {
  MatrixStackInit(128);
  Placed tree;
  tree.root->SetPositionF(100, 50);
  tree.group->scale = {2, 2, 1};
  tree.group->rotation = {0, 0, 16384};  // mode 3: not applied, but still accumulated
  tree.child->SetPositionF(10, 0);
  DrawProbe* const sibling = new DrawProbe;
  tree.root->AddChild(sibling);
  sibling->SetPositionF(10, 0);

  DrawContext context;
  tree.root->Draw(&context);
  EXPECT_EQ(tree.child->drawn_at.x, 120);  // group scale 2: +20
  EXPECT_EQ(tree.child->drawn_at.y, 50);
  EXPECT_EQ(tree.child->matrix, &CurrentMatrix);
  EXPECT_EQ(tree.child->record.position.x, 100);
  EXPECT_EQ(tree.child->record.scale.x, 2);
  EXPECT_EQ(tree.child->record.rotation.z, 16384);
  EXPECT_EQ(sibling->drawn_at.x, 110);  // the group's transform was popped
  EXPECT_EQ(sibling->record.scale.x, 1);

  tree.group->Hide();  // a hidden group draws nothing below it
  tree.root->Draw(&context);
  EXPECT_EQ(tree.child->draws, 1);
  EXPECT_EQ(sibling->draws, 2);

  ExpectDrawStateRestored();
  MatrixStackFree();
}

}  // namespace
