/*
 * Checks point queries, raycasts and mouse events against small scenes built by hand. The query
 * tests ask right after placing or changing objects, with no step in between, so the answers must
 * follow the objects as they stand. The mouse test feeds pointer input first and lets a step turn
 * it into events for the listeners. Where colliders overlap, the later sibling is on top and comes
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "physics_test_util.h"

namespace qx::test {
namespace {

TEST(OverlapPointAll, ReturnsEveryColliderContainingThePointTopmostFirst) {
  Engine e;
  e.ResetScene();
  Object* back = Place(e, "back", {100, 100}, {200, 200});
  auto* backCol = AddBox(back);
  Object* front = Place(e, "front", {250, 100}, {200, 200});
  auto* frontCol = AddBox(front, true);
  Object* badge = Place(e, "badge", {100, 100}, {50, 50}, back);
  auto* badgeCol = AddBox(badge);
  auto* physics = e.GetSystem<PhysicsSystem>();
  struct Case {
    Vec2 point;
    std::vector<Collider2D*> hits;
  };
  // Boxes are centred on their position, so back spans x 0 to 200, front 150 to 350 and badge 75
  // to 125. At x 175 front leads as the later sibling; at x 100 badge leads because a child lies
  // above its parent.
  std::vector<Case> cases = {
      {{175, 100}, {frontCol, backCol}},
      {{100, 100}, {badgeCol, backCol}},
      {{20, 20}, {backCol}},
      {{330, 150}, {frontCol}},
      {{500, 500}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(physics->OverlapPointAll(c.point), c.hits);
    EXPECT_EQ(physics->OverlapPoint(c.point), c.hits.empty() ? nullptr : c.hits.front());
  }
  back->SetAsLastSibling();
  EXPECT_EQ(physics->OverlapPointAll({175, 100}), (std::vector<Collider2D*>{backCol, frontCol}));
  front->SetActive(false);
  EXPECT_EQ(physics->OverlapPointAll({330, 150}), std::vector<Collider2D*>{});
}

TEST(OverlapPointAll, FollowsShapesPolygonsAndRotation) {
  Engine e;
  e.ResetScene();
  Log::SetQuiet(true);
  Object* ell = Place(e, "ell", {500, 500});
  auto* c = AddBox(ell);
  c->shape = ColliderShape::Polygon;
  c->points = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};
  auto* physics = e.GetSystem<PhysicsSystem>();
  EXPECT_EQ(physics->OverlapPoint({550, 650}), c);
  EXPECT_EQ(physics->OverlapPoint({650, 550}), c);
  EXPECT_EQ(physics->OverlapPoint({650, 650}), nullptr) << "the notch of the L is empty";
  ell->SetRotation(90);
  // A quarter turn sends local (x, y) to (-y, x), so the offset (-150, 50) from the object is
  // local (50, 150), inside the upright arm.
  EXPECT_EQ(physics->OverlapPoint({350, 550}), c);
  EXPECT_EQ(physics->OverlapPoint({550, 550}), nullptr);
  ell->SetRotation(0);
  ell->localScale = {2, 2};
  // Halved by the scale, the offset (390, 90) is local (195, 45) in the lower arm; the next point
  // is (195, 195), in the notch.
  EXPECT_EQ(physics->OverlapPoint({890, 590}), c) << "the shape scales with its object";
  EXPECT_EQ(physics->OverlapPoint({890, 890}), nullptr);
  Log::SetQuiet(false);
}

TEST(RaycastAll, ZeroDirectionGivesTheCollidersAtThePoint) {
  Engine e;
  e.ResetScene();
  auto* a = AddBox(Place(e, "a", {100, 100}, {200, 200}));
  auto* b = AddBox(Place(e, "b", {150, 100}, {200, 200}));
  auto* far = AddBox(Place(e, "far", {600, 100}));
  auto* physics = e.GetSystem<PhysicsSystem>();
  auto hits = physics->RaycastAll({120, 100}, {0, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, b);
  EXPECT_EQ(hits[1].collider, a);
  hits = physics->RaycastAll({120, 100}, {1, 0}, 1000);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].collider, far);
  // The ray starts at x 120 and meets the left edge of far at 550: its centre 600 less half of a
  // width of 100.
  EXPECT_NEAR(hits[2].distance, 430, 0.5f);
}

TEST(MouseEvents, PressDragAndReleaseGoToTheTopmostColliderUnderThePointer) {
  Engine e;
  e.ResetScene();
  std::vector<std::string> log;
  Object* under = Place(e, "under", {540, 960}, {300, 300});
  AddBox(under);
  Listen(under, log, "under");
  Object* top = Place(e, "top", {540, 960});
  AddBox(top);
  Listen(top, log, "top");
  Listen(top, log, "top2");
  e.input.PointerDown(0, {540, 960});
  Steps(e, 1);
  e.input.PointerMove(0, {900, 100});
  // One move but two steps: a held press sends a drag in each of them, still to top although the
  // pointer has left its collider.
  Steps(e, 2);
  e.input.PointerUp(0);
  Steps(e, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"top:down:top", "top2:down:top", "top:drag:top", "top2:drag:top",
                                           "top:drag:top", "top2:drag:top", "top:up:top", "top2:up:top"}));
  log.clear();
  e.input.PointerDown(0, {100, 100});
  Steps(e, 1);
  e.input.PointerUp(0);
  Steps(e, 1);
  EXPECT_TRUE(log.empty()) << "a press on empty space reaches nobody";
}

}  // namespace
}  // namespace qx::test
