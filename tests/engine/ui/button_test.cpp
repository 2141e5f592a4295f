/*
 * Feeds finger presses, moves and releases to buttons and checks which clicks result and how the
 * buttons tint their images. Clicks are read from the fixture's log as "clicked:" plus the
 * button's name, so a wrong receiver shows as well as a missing click. Colours are read through
 * DrawColor, which combines the image's own colour with the tint and the canvas group's alpha
 * while the image's color field stays as set.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace qx::test {
namespace {

using Strings = std::vector<std::string>;

struct ClickCase {
  const char* name;
  std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
  Strings clicks;
};

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  const ClickCase cases[] = {
      {"press and release on A", {kA}, {"clicked:A"}},
      {"slide a little within A", {kA, kA + Vec2{20, 10}}, {"clicked:A"}},
      {"press A, release on B", {kA, kB}, {}},
      {"press A, release on nothing", {kA, kNowhere}, {}},
      {"press nothing, release on A", {kNowhere, kA}, {}},
      {"press B, release on A", {kB, kA}, {}},
      {"leave A and come back", {kA, kNowhere, kA}, {"clicked:A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous row's buttons, which would otherwise lie at the same points; the log is
    // emptied for the same reason.
    e.ResetScene();
    log.clear();
    MakeButton("A", kA);
    MakeButton("B", kB);
    Press(0, c.path[0]);
    for (size_t i = 1; i < c.path.size(); ++i) MoveTo(0, c.path[i]);
    Lift(0);
    EXPECT_EQ(Only("clicked"), c.clicks);
  }
}

TEST_F(UiTest, TapWithinOneFrameClicks) {
  MakeButton("A", kA);
  // Both events arrive before a single Step, so the press must not be lost because the finger is
  // already up again.
  e.input.PointerDown(0, kA);
  e.input.PointerUp(0);
  Step();
  EXPECT_EQ(Only("clicked"), Strings{"clicked:A"});
}

TEST_F(UiTest, NonInteractableButtonDoesNotClickButBlocksTheRay) {
  MakeButton("Behind", kA, {300, 300});
  Button* top = MakeButton("Top", kA);
  top->interactable = false;
  Tap(kA);
  EXPECT_TRUE(log.empty());
  // Pressed while locked, unlocked before the release: the press did not count.
  Press(0, kA);
  top->interactable = true;
  Lift(0);
  EXPECT_TRUE(log.empty());
  Tap(kA);
  EXPECT_EQ(log, Strings{"clicked:Top"});
}

TEST_F(UiTest, ButtonLockedBeforeReleaseDoesNotClick) {
  Button* b = MakeButton("A", kA);
  Press(0, kA);
  // The lock is checked at release too, not just when the press lands.
  b->interactable = false;
  Lift(0);
  EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, ListenersAddedInCodeAndOnClickInvokeBothRun) {
  Button* b = MakeButton("A", kA);
  int extra = 0;
  b->onClick.AddListener([&] { ++extra; });
  // Fires the same listeners as a tap but without a pointer, so the call and the tap add up to two
  // for each listener.
  b->OnClickInvoke();
  EXPECT_EQ(extra, 1);
  Tap(kA);
  EXPECT_EQ(extra, 2);
  EXPECT_EQ(Only("clicked"), (Strings{"clicked:A", "clicked:A"}));
}

TEST_F(UiTest, ButtonTintsItsImageForPressedAndDisabled) {
  Button* b = MakeButton("A", kA);
  auto* img = b->object().GetComponent<Image>();
  // Pure red shows that the tint multiplies: green and blue stay 0 whatever pressedColor holds.
  img->color = {1, 0, 0, 1};
  EXPECT_EQ(img->DrawColor(), (Color{1, 0, 0, 1}));
  Press(0, kA);
  Color p = b->pressedColor;
  EXPECT_EQ(img->DrawColor(), (Color{p.r, 0, 0, p.a}));
  MoveTo(0, kNowhere);  // dragged off: back to normal while still held
  EXPECT_EQ(img->DrawColor(), (Color{1, 0, 0, 1}));
  Lift(0);
  b->interactable = false;
  Color d = b->disabledColor;
  EXPECT_EQ(img->DrawColor(), (Color{d.r, 0, 0, d.a}));
  EXPECT_LT(img->DrawColor().a, 1.f);  // a locked button reads as locked
  // Disabling the component lifts its tint, although interactable is still false.
  b->SetEnabled(false);
  EXPECT_EQ(img->DrawColor(), (Color{1, 0, 0, 1}));
}

TEST_F(UiTest, BoundTargetGraphicOnAnotherObjectIsTinted) {
  Button* b = MakeButton("A", kA);
  Object* icon = Box("Icon", {}, {50, 50}, &b->object());
  auto* iconImage = icon->AddComponent<Image>();
  b->targetGraphic = iconImage;
  b->SetEnabled(false);
  b->SetEnabled(true);  // re-registers with the new target
  b->interactable = false;
  // The icon is white, so multiplying by the tint yields disabledColor itself. The button's own
  // image is no longer the target and stays untinted.
  EXPECT_EQ(iconImage->DrawColor(), b->disabledColor);
  EXPECT_EQ(b->object().GetComponent<Image>()->DrawColor(), Color::White());
}

TEST_F(UiTest, CanvasGroupLocksButtonsFadesAndLetsPointersThrough) {
  MakeButton("Behind", kA, {300, 300});
  Object* panel = Box("Panel", kA, {400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* inPanel = MakeButton("InPanel", {}, {100, 100}, panel);
  auto* img = inPanel->object().GetComponent<Image>();

  group->interactable = false;
  Tap(kA);
  EXPECT_TRUE(log.empty());  // locked, but still blocks the button behind
  EXPECT_EQ(img->DrawColor(), inPanel->disabledColor);

  group->interactable = true;
  // With this off the whole panel, its button included, drops out of the raycast and the tap
  // reaches Behind.
  group->blocksRaycasts = false;
  Tap(kA);
  EXPECT_EQ(log, Strings{"clicked:Behind"});

  // Group alpha multiplies into the drawn colour; the group is interactable again, so no disabled
  // tint mixes in.
  group->alpha = 0.5f;
  EXPECT_FLOAT_EQ(img->DrawColor().a, 0.5f);
}

}  // namespace
}  // namespace qx::test
