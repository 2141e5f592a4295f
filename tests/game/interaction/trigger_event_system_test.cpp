/*
 * Checks how draggable items are grabbed when their image takes no raycasts, so that ordinary
 * pointer events do not reach them. On a press the system looks for the topmost such item under
 * the finger, starts its drag and remembers it in lastItem until the release. Items whose image
 * does take raycasts start through their own events, and the system has to leave them alone.
 * Passing false to Item makes the first kind, true the second.
 */
#include "game/interaction/trigger_event_system.h"

#include "tests/game/interaction/interaction_fixture.h"

namespace qx::test {
namespace {

using StringList = std::vector<std::string>;

class TriggerEventSystemTest : public InteractionTest {
 protected:
  TriggerEventSystem* system = nullptr;
  void SetUp() override {
    InteractionTest::SetUp();
    system = e.CreateObject("EventSystem")->AddComponent<TriggerEventSystem>();
  }
};

TEST_F(TriggerEventSystemTest, GrabsTheTopmostItemWithATransparentImage) {
  // Later siblings lie on top: Lower, Upper, then a plain collider and an opaque item over both.
  DraggableItem* lower = Item("Lower", {500, 500}, false);
  DraggableItem* upper = Item("Upper", {520, 500}, false);
  Place("Cover", {500, 500})->AddComponent<Collider2D>();
  Item("Opaque", {500, 500}, true);
  // Lower spans x 450 to 550 and Upper 470 to 570, so 510 hits both and the upper one wins, while
  // 460 hits only Lower. The collider and the opaque item on top do not block the search.
  EXPECT_EQ(system->RaycastWithTransparency({510, 500}), upper);
  EXPECT_EQ(system->RaycastWithTransparency({460, 500}), lower);
  EXPECT_EQ(system->RaycastWithTransparency({900, 900}), nullptr);
  Press(0, {510, 500});
  EXPECT_EQ(system->lastItem.Get(), upper);
  EXPECT_TRUE(upper->dragging);
  EXPECT_EQ(Only("start:"), (StringList{"start:Opaque", "start:Upper"}));  // the opaque one by its own events
}

TEST_F(TriggerEventSystemTest, ItemWithARaycastTargetImageIsLeftToThePointerEvents) {
  DraggableItem* item = Item("Opaque", {500, 500}, true);
  Press(0, {500, 500});
  EXPECT_EQ(system->lastItem.Get(), nullptr);
  EXPECT_TRUE(item->dragging);
  // If the system grabbed the item as well, a second start would be logged.
  EXPECT_EQ(log, StringList{"start:Opaque"});
}

TEST_F(TriggerEventSystemTest, DisabledItemIsNotGrabbed) {
  DraggableItem* item = Item("Piece", {500, 500}, false);
  item->SetEnabled(false);
  Press(0, {500, 500});
  EXPECT_EQ(system->lastItem.Get(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerEventSystemTest, DragFollowsThePrimaryPointerUntilRelease) {
  DraggableItem* item = Item("Piece", {500, 500}, false);
  Press(0, {480, 510});
  MoveTo(0, {700, 900});
  Step();
  // The offset is (500, 500) - (480, 510) = (20, -10), so the finger at (700, 900) gives (720,
  // 890). The extra frame without a move leaves it there.
  ExpectNear(item->object().Position(), {720, 890});
  Lift(0);
  EXPECT_FALSE(item->dragging);
  EXPECT_EQ(system->lastItem.Get(), nullptr);
  MoveTo(0, {100, 100});
  Press(0, {100, 100});
  Lift(0);  // a release with nothing remembered does nothing
  EXPECT_EQ(log, (StringList{"start:Piece", "end:Piece"}));
  ExpectNear(item->object().Position(), {720, 890});
}

TEST_F(TriggerEventSystemTest, SecondPressWhileHoldingKeepsTheFirstItem) {
  DraggableItem* first = Item("First", {300, 300}, false);
  Item("Second", {800, 800}, false);
  Press(0, {300, 300});
  e.input.PointerDown(0, {800, 800});  // the primary pointer goes down again without a release
  Step();
  // While an item is remembered a new press picks no other, so the first one still gets its
  // release.
  EXPECT_EQ(system->lastItem.Get(), first);
  EXPECT_EQ(log, StringList{"start:First"});
}

TEST_F(TriggerEventSystemTest, DestroyedRememberedItemCountsAsNone) {
  DraggableItem* first = Item("First", {300, 300}, false);
  DraggableItem* second = Item("Second", {800, 800}, false);
  Press(0, {300, 300});
  ASSERT_EQ(system->lastItem.Get(), first);
  e.Destroy(first->gameObject());
  Step();
  // A destroyed item reads as empty here. If it still counted as held, the next press could not
  // grab the second item.
  EXPECT_FALSE(system->lastItem);
  e.input.PointerDown(0, {800, 800});
  Step();
  EXPECT_EQ(system->lastItem.Get(), second);
  e.Destroy(second->gameObject());
  Step();
  Lift(0);  // nothing to end
  EXPECT_FALSE(system->lastItem);
  // Neither item logs an end, as both were gone before a release could reach them.
  EXPECT_EQ(log, (StringList{"start:First", "start:Second"}));
}

}  // namespace
}  // namespace qx::test
