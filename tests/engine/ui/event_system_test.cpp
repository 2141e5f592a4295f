/*
 * Checks how touches find their objects and which events follow. A raycast lists the graphics
 * under a point from the topmost down, and an event then climbs from the hit object to the nearest
 * enabled handler. Press, hover and drag state is kept per finger, so fingers do not disturb each
 * other. Recorder components write entries such as "down:A:0" (event, object, finger) to the
 * shared log; it grows until cleared, so later checks in a test may include earlier entries.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace qx::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(UiTest, TopmostSiblingWinsAndChildrenDrawOverParents) {
  Object* first = Target("First", kA, {300, 300});
  Object* second = Target("Second", kA, {200, 200});
  Object* child = Target("Child", {}, {50, 50}, first);
  // Reverse drawing order: Second is the later sibling and covers First with its whole subtree,
  // while Child lies over its own parent.
  EXPECT_EQ(EventSystem::RaycastAll(e, kA), (std::vector<Object*>{second, child, first}));
  Press(0, kA);
  EXPECT_EQ(Only("down"), Strings{"down:Second:0"});
  Lift(0);
  // Moves First and its child over Second, so the same point now reaches Child.
  first->SetAsLastSibling();
  log.clear();
  Press(0, kA);
  EXPECT_EQ(Only("down"), Strings{"down:Child:0"});
}

TEST_F(UiTest, PersistentObjectsLieOverTheScene) {
  Object* overlay = Target("Overlay", kA);
  // Overlay was created first, but persistence puts it above scene objects, even those added
  // later.
  e.DontDestroyOnLoad(*overlay);
  Object* later = Target("Later", kA);
  EXPECT_EQ(EventSystem::RaycastAll(e, kA), (std::vector<Object*>{overlay, later}));
}

TEST_F(UiTest, PressGoesToTheNearestActiveHandlerUpTheTree) {
  Object* panel = Target("Panel", kA, {300, 300});
  Object* icon = Box("Icon", {}, {50, 50}, panel);
  icon->AddComponent<Image>();  // no handler: the panel takes it
  Tap(kA);
  EXPECT_EQ(Only("down"), Strings{"down:Panel:0"});
  EXPECT_EQ(Only("click"), Strings{"click:Panel:0"});

  log.clear();
  Object* inner = Target("Inner", {}, {50, 50}, icon);
  // The ray still hits Inner; the event climbs past it and Icon to Panel.
  inner->GetComponent<Recorder>()->SetEnabled(false);  // a disabled handler handles nothing
  Tap(kA);
  EXPECT_EQ(Only("down"), Strings{"down:Panel:0"});
}

TEST_F(UiTest, OnlyActiveRaycastTargetsAreHit) {
  Object* back = Target("Back", kA, {300, 300});
  Object* hidden = Target("Hidden", kA);
  hidden->SetActive(false);
  Object* label = Box("Label", kA);
  label->AddComponent<Text>();  // texts let pointers through by default
  Object* glass = Target("Glass", kA);
  glass->GetComponent<Image>()->raycastTarget = false;
  Object* off = Target("Off", kA);
  off->GetComponent<Image>()->SetEnabled(false);
  // Everything above Back drops out for its own reason: an inactive object, a text that lets
  // pointers through, a cleared raycastTarget flag and a disabled image.
  EXPECT_EQ(EventSystem::RaycastAll(e, kA), (std::vector<Object*>{back}));
  EXPECT_EQ(EventSystem::Raycast(e, kNowhere), nullptr);
  label->GetComponent<Text>()->raycastTarget = true;
  EXPECT_EQ(EventSystem::Raycast(e, kA), label);
}

TEST_F(UiTest, TwoFingersPressTwoTargetsAndEachReleaseGoesToItsOwn) {
  Target("A", kA);
  Target("B", kB);
  e.input.PointerDown(0, kA);
  e.input.PointerDown(1, kB);
  Step();
  EXPECT_EQ(Only("down"), (Strings{"down:A:0", "down:B:1"}));
  MoveTo(0, kB);  // finger 0 slides onto B: its release still belongs to A
  Lift(0);
  // The release goes to the pressed object wherever the finger is, but a click also needs the
  // finger to be over it.
  EXPECT_EQ(Only("up"), Strings{"up:A:0"});
  EXPECT_TRUE(Only("click").empty());
  MoveTo(1, kNowhere);
  Lift(1);
  EXPECT_EQ(Only("up"), (Strings{"up:A:0", "up:B:1"}));
  EXPECT_TRUE(Only("click").empty());
}

TEST_F(UiTest, TwoButtonsHeldAtOnceBothClick) {
  MakeButton("A", kA);
  MakeButton("B", kB);
  Press(0, kA);
  Press(1, kB);
  EXPECT_NE(EventSystem::Of(e)->PressedObject(0), nullptr);
  Lift(1);
  Lift(0);
  EXPECT_EQ(Only("clicked"), (Strings{"clicked:B", "clicked:A"}));
  EXPECT_EQ(EventSystem::Of(e)->PressedObject(0), nullptr);
}

TEST_F(UiTest, EnterAndExitFollowThePointerThroughTheTree) {
  Object* panel = Target("Panel", kA, {400, 400});
  Target("Child", {}, {100, 100}, panel);
  Target("Other", kB);
  Press(0, kNowhere);
  EXPECT_TRUE(log.empty());
  // 150 from the centre is inside the panel's half width of 200 but outside the child's 50.
  MoveTo(0, kA + Vec2{150, 0});
  EXPECT_EQ(log, Strings{"enter:Panel:0"});
  log.clear();
  MoveTo(0, kA);  // onto the child: the panel is still under the pointer
  EXPECT_EQ(log, Strings{"enter:Child:0"});
  log.clear();
  MoveTo(0, kB);
  // Exits run from the inside out, and all of them come before the new enter.
  EXPECT_EQ(log, (Strings{"exit:Child:0", "exit:Panel:0", "enter:Other:0"}));
  log.clear();
  Lift(0);
  EXPECT_EQ(log, Strings{"exit:Other:0"});
}

TEST_F(UiTest, PressEntersFirstAndReleaseExitsLast) {
  Target("A", kA);
  Tap(kA);
  EXPECT_EQ(log, (Strings{"enter:A:0", "down:A:0", "up:A:0", "click:A:0", "exit:A:0"}));
}

TEST_F(UiTest, DragBeginsPastTheThresholdAndEndsAfterTheRelease) {
  Target("A", kA, {400, 400});
  Press(0, kA);
  MoveTo(0, kA + Vec2{EventSystem::kDragThreshold / 2, 0});
  EXPECT_TRUE(Only("beginDrag").empty());
  MoveTo(0, kA + Vec2{40, 0});
  MoveTo(0, kA + Vec2{80, 0});
  Lift(0);
  // The move that passes the threshold sends both beginDrag and the first drag, so two moves give
  // two drags. The click still comes because A took both the press and the drag, and the finger is
  // still over it.
  EXPECT_EQ(log, (Strings{"enter:A:0", "down:A:0", "beginDrag:A:0", "drag:A:0", "drag:A:0", "up:A:0", "click:A:0",
                          "endDrag:A:0", "exit:A:0"}));
}

TEST_F(UiTest, DragTakenByAParentReleasesTheButtonWithoutAClick) {
  Object* sheet = Target("Sheet", kA, {600, 600});
  MakeButton("Btn", {}, {200, 200}, sheet);
  Press(0, kA);
  // Still within the button's half width of 100, so a release here would click if the sheet had
  // not taken the drag.
  MoveTo(0, kA + Vec2{50, 0});
  Lift(0);
  EXPECT_TRUE(Only("clicked").empty());
  EXPECT_EQ(Only("beginDrag"), Strings{"beginDrag:Sheet:0"});
  EXPECT_TRUE(Only("down").empty());  // the button took the press, the sheet only the drag
}

TEST_F(UiTest, DestroyedPressedObjectIsSkipped) {
  Object* a = Target("A", kA);
  Button* b = MakeButton("B", kB);
  Press(0, kA);
  Press(1, kB);
  e.Destroy(a);
  e.Destroy(&b->object());
  // Lets the destruction take effect before the log is copied; from then on no event may be added.
  Step();
  const Strings before = log;  // an exit may still reach A in its last frame
  MoveTo(0, kA + Vec2{30, 0});
  Lift(0);
  Lift(1);
  EXPECT_EQ(log, before);
  EXPECT_TRUE(Only("clicked").empty());
}

// Removes its own object from inside the press (a piece that vanishes when touched).
class VanishOnPress : public Component, public PointerHandler {
 public:
  void OnPointerDown(PointerEventData&) override { engine()->DestroyImmediate(gameObject()); }
};
// Replaces the scene from inside the press.
class ResetOnPress : public Component, public PointerHandler {
 public:
  void OnPointerDown(PointerEventData&) override { engine()->ResetScene("Other"); }
};

TEST_F(UiTest, HandlerThatDestroysItsObjectOrTheSceneIsSafe) {
  Object* a = Box("A", kA);
  a->AddComponent<Image>();
  a->AddComponent<VanishOnPress>();
  // Shares the object with VanishOnPress, so an entry here would mean the press was passed on
  // after the object was destroyed.
  a->AddComponent<Recorder>()->log = &log;
  Object* parent = Target("Parent", kB, {300, 300});
  Object* child = Box("Child", {}, {100, 100}, parent);
  child->AddComponent<Image>();
  child->AddComponent<ResetOnPress>();
  Press(0, kA);
  // Replaces the scene while finger 0 is still held on an object that is already gone; the moves
  // and lifts below must cope with both.
  Press(1, kB);
  MoveTo(1, kB + Vec2{40, 0});
  Lift(0);
  Lift(1);
  EXPECT_EQ(e.ActiveSceneName(), "Other");
  EXPECT_EQ(Only("down"), Strings{});
  // Has no expectation of its own: the event system just has to keep working in the replaced
  // scene.
  Tap(kA);
}

TEST_F(UiTest, IsPointerOverUIFollowsEachFinger) {
  Target("A", kA);
  e.input.PointerDown(0, kA);
  e.input.PointerDown(1, kNowhere);
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(e, 0));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(e, 1));
  // A finger that was not put down counts as being over nothing.
  EXPECT_FALSE(EventSystem::IsPointerOverUI(e, 7));
}

struct HitCase {
  const char* name;
  float rotation;
  Vec2 scale, parentScale;
  Vec2 point;
  bool hit;
};

TEST_F(UiTest, HitTestingFollowsRotationAndScale) {
  // A 200 × 100 box centred at (500, 500).
  const HitCase cases[] = {
      {"centre", 0, {1, 1}, {1, 1}, {500, 500}, true},
      {"along the width", 0, {1, 1}, {1, 1}, {590, 500}, true},
      {"rotated: width now runs up", 90, {1, 1}, {1, 1}, {590, 500}, false},
      {"rotated: point above inside", 90, {1, 1}, {1, 1}, {500, 590}, true},
      {"rotated 45: end of the width is out", 45, {1, 1}, {1, 1}, {590, 460}, false},
      {"scaled twice", 0, {2, 2}, {1, 1}, {690, 500}, true},
      {"scaled down", 0, {0.5f, 0.5f}, {1, 1}, {560, 500}, false},
      {"parent scale counts", 0, {1, 1}, {2, 2}, {690, 500}, true},
      {"scale zero hits nothing", 0, {0, 0}, {1, 1}, {500, 500}, false},
      {"flat in y hits nothing", 0, {1, 0}, {1, 1}, {500, 500}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.ResetScene();
    Object* parent = Box("Parent", {500, 500}, {10, 10});
    parent->localScale = c.parentScale;
    Object* o = Box("Box", {}, {200, 100}, parent);
    o->AddComponent<Image>();
    o->localRotation = c.rotation;
    o->localScale = c.scale;
    EXPECT_EQ(EventSystem::Raycast(e, c.point) == o, c.hit);
  }
}

}  // namespace
}  // namespace qx::test
