// A part placed in code sits where a scene file's "pos" and "size" would put it.
#include "engine/ui/place_child.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace qx {
namespace {

TEST(PlaceChild, APartSitsByItsCentreUnderAMovedPanelAndIsLiveAtOnce) {
  Engine e;
  Object* panel = e.CreateObject("panel");
  panel->rect.anchoredPosition = {100, -200};
  panel->rect.sizeDelta = {400, 300};
  Object* first = PlaceChild(panel, "first", {0, 0}, {10, 10});
  Object* part = PlaceChild(panel, "part", {-150, 100}, {60, 40});
  EXPECT_EQ(panel->Child(1), part) << "added last, drawn over the parts before it";
  EXPECT_EQ(panel->Child(0), first);
  EXPECT_TRUE(part->Created());
  const Rect r = part->WorldRect();
  const Rect p = panel->WorldRect();
  EXPECT_FLOAT_EQ(r.Center().x, p.Center().x - 150);
  EXPECT_FLOAT_EQ(r.Center().y, p.Center().y + 100);
  EXPECT_FLOAT_EQ(r.Size().x, 60);
  EXPECT_FLOAT_EQ(r.Size().y, 40);
}

}  // namespace
}  // namespace qx
