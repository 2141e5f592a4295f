// Every control of a level scene that is on screen at the start can be touched at its middle:
// nothing drawn over it takes the press. Scripts and players press a control there.
#include <set>
#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/interaction/button_extended.h"
#include "game/interaction/draggable_item.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

bool Touchable(Object& o) {
  for (auto& c : o.Components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (dynamic_cast<Button*>(c.get()) || dynamic_cast<ButtonExtended*>(c.get()) ||
        dynamic_cast<DraggableItem*>(c.get()))
      return true;
  }
  return false;
}

// Pressed through its own picture or text (not grabbed by its collider shape).
bool TakesPointerEvents(Object& o) {
  if (auto* img = o.GetComponent<Image>(); img && img->isActiveAndEnabled() && img->raycastTarget) return true;
  if (auto* txt = o.GetComponent<Text>(); txt && txt->isActiveAndEnabled() && txt->raycastTarget) return true;
  return false;
}

bool OnCanvas(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= 1080 && p.y <= 1920; }

bool Within(Object* hit, Object& target) {
  for (Object* o = hit; o; o = o->Parent())
    if (o == &target) return true;
  return false;
}

// Hidden on purpose: the trick is to uncover them first.
const std::set<std::pair<int, std::string>> kBuried = {
    {60, "bone"},  // under the dog's mound until the shovel digs it up
    {74, "gift"},  // behind the teddy bear until the bear is moved aside
};

class TouchReachTest : public RealSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(TouchReachTest, EveryControlOnScreenCanBePressedAtItsMiddle) {
  Open(GetParam());
  std::set<std::string> covered;
  engine->ForEachComponent([&](Component& c) {
    Object& o = *c.gameObject();
    if (&c != o.Components().front().get()) return;  // once per object
    if (!o.activeInHierarchy() || !Touchable(o) || !TakesPointerEvents(o)) return;
    Vec2 mid = o.WorldRect().Center();
    if (!OnCanvas(mid)) return;
    Object* hit = EventSystem::Raycast(*engine, mid);
    if (kBuried.count({GetParam(), o.Path()})) return;
    if (!Within(hit, o)) covered.insert(o.Path() + " (under " + (hit ? hit->Path() : "nothing") + ")");
  });
  EXPECT_TRUE(covered.empty()) << [&] {
    std::string all;
    for (auto& s : covered) all += "\n  " + s;
    return all;
  }();
}

INSTANTIATE_TEST_SUITE_P(AllLevels, TouchReachTest, ::testing::Range(0, 78));

}  // namespace
}  // namespace qx::test
