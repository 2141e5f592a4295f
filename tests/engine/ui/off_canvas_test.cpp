#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace qx::test {
namespace {

// A picture parked half off the right edge: only its visible half can be touched.
TEST_F(UiTest, PointsOffTheCanvasTouchNothing) {
  Object* edge = Target("Edge", {1080, 960}, {400, 400});
  struct Case {
    Vec2 point;
    bool hit;
  };
  const Case cases[] = {
      {{1000, 960}, true},  {{1080, 960}, true}, {{1081, 960}, false},
      {{1200, 960}, false}, {{1000, -1}, false}, {{1000, 1921}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
    EXPECT_EQ(EventSystem::Raycast(e, c.point) == edge, c.hit);
  }
  Target("Below", {540, -200}, {300, 300});
  Tap({540, -200});
  EXPECT_TRUE(Only("click").empty());
  EXPECT_EQ(EventSystem::Raycast(e, {540, -200}), nullptr);
}

}  // namespace
}  // namespace qx::test
