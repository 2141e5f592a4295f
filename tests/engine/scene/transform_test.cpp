/*
 * Checks how an Object's rect, rotation and scale turn into a world position and size. World units
 * are canvas units counted from the bottom left, and the expected numbers rest on a 1080 by 1920
 * canvas. Each test builds its own engine and resets the scene before creating objects.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace qx {
namespace {

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, size;
  Vec2 wantWorld;  // pivot in canvas units
  Vec2 wantSize;
};

TEST(TransformTest, RectTransformPlacesThePivotOnTheCanvas) {
  // The anchor point plus the offset gives the pivot: 540 - 450 = 90 in the first row. With split
  // anchors sizeDelta is added to the anchored span, so the last bar is 1080 - 40 = 1040 wide.
  const RectCase cases[] = {
      {"centre anchored", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-450, 0}, {100, 100}, {90, 960}, {100, 100}},
      {"top-left anchored", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 80}, {20, 1890}, {200, 80}},
      {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 960}, {1080, 1920}},
      {"stretched bar at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 200}, {540, 1920}, {1040, 200}},
  };
  Engine engine;
  engine.ResetScene();
  for (auto& c : cases) {
    Object* o = engine.CreateObject(c.name);
    o->rect.anchorMin = c.anchorMin;
    o->rect.anchorMax = c.anchorMax;
    o->rect.pivot = c.pivot;
    o->rect.anchoredPosition = c.pos;
    o->rect.sizeDelta = c.size;
    EXPECT_NEAR(o->Position().x, c.wantWorld.x, 1e-3) << c.name;
    EXPECT_NEAR(o->Position().y, c.wantWorld.y, 1e-3) << c.name;
    EXPECT_NEAR(o->Size().x, c.wantSize.x, 1e-3) << c.name;
    EXPECT_NEAR(o->Size().y, c.wantSize.y, 1e-3) << c.name;
  }
}

TEST(TransformTest, WorldPositionRoundTripsThroughRotatedScaledParent) {
  Engine engine;
  engine.ResetScene();
  Object* parent = engine.CreateObject("parent");
  parent->rect.anchoredPosition = {100, 50};
  parent->localRotation = 90;
  parent->localScale = {2, 2};
  Object* child = engine.CreateObject("child", parent);
  child->rect.anchoredPosition = {10, 0};
  // Rotated 90° and doubled: 10 units along the child's x is 20 units up in the world.
  EXPECT_NEAR(child->Position().x, 640, 1e-3);
  EXPECT_NEAR(child->Position().y, 1030, 1e-3);
  // Must undo the parent's placement: the offset (-340, -710) from the parent becomes (-355, 170)
  // once unrotated and halved.
  child->SetPosition({300, 300});
  EXPECT_NEAR(child->Position().x, 300, 1e-3);
  EXPECT_NEAR(child->Position().y, 300, 1e-3);
  EXPECT_TRUE(child->ContainsWorldPoint({300, 300}));
  EXPECT_NEAR(child->Rotation(), 90, 1e-4);
}

TEST(TransformTest, SetParentKeepsWorldPlacement) {
  Engine engine;
  engine.ResetScene();
  Object* a = engine.CreateObject("a");
  a->rect.anchoredPosition = {-200, 100};
  a->localScale = {0.5f, 0.5f};
  Object* b = engine.CreateObject("b");
  b->rect.anchoredPosition = {300, 300};
  // Taken before the reparenting, because the new parent sits elsewhere and is half size.
  Vec2 before = b->Position();
  b->SetParent(a, true);
  EXPECT_NEAR(b->Position().x, before.x, 1e-3);
  EXPECT_NEAR(b->Position().y, before.y, 1e-3);
  // Under a parent of scale 0.5 the local scale has to become 2 for the world scale to stay 1.
  EXPECT_NEAR(b->LossyScale().x, 1, 1e-5);
}

TEST(TransformTest, LastSiblingIsDrawnOnTop) {
  Engine engine;
  engine.ResetScene();
  Object* a = engine.CreateObject("a");
  Object* b = engine.CreateObject("b");
  // Moves a behind b, so the child order goes from a, b to b, a.
  a->SetAsLastSibling();
  EXPECT_EQ(engine.SceneRoot().Child(0), b);
  EXPECT_EQ(engine.SceneRoot().Child(1), a);
  EXPECT_EQ(a->SiblingIndex(), 1);
}

}  // namespace
}  // namespace qx
