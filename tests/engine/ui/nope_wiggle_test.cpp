/*
 * Checks when a NopeWiggle answers a tap, and that its movement leaves the object's pose as it
 * was. The test picture is not a raycast target, so the component has to recognise taps on it by
 * itself while still respecting what is drawn above. Most tests go through real finger input and
 * read count(), which rises by one per answer; others start it directly with Play or PlayOn and
 * step frames to watch the pose.
 */
#include "engine/ui/nope_wiggle.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "tests/engine/ui/ui_fixture.h"

namespace qx::test {
namespace {

using Strings = std::vector<std::string>;
const Vec2 kAt{300, 500}, kFar{800, 1500};

class NopeTest : public UiTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that it is in place should audio be opened there. The final 0
    // keeps a driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UiTest::SetUp();
    Audio::In(ctx()).ClearPlayed();
  }
  /// A picture that is not a raycast target (as scene pictures are) with a NopeWiggle.
  NopeWiggle* Piggy(Vec2 at = kAt) {
    Object* o = Box("piggy", at, {200, 200});
    o->AddComponent<Image>()->raycastTarget = false;
    return o->AddComponent<NopeWiggle>();
  }
  void Run(float seconds) {
    // Counts a Step as 1/60 s and rounds to the nearest frame: 0.08 s gives 5 steps.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Step();
  }
};

struct TapCase {
  const char* name;
  std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
  bool nope;
};

TEST_F(NopeTest, AnswersATapOnItsObjectOnly) {
  // The box reaches 100 from its centre, so (95, -95) is inside and 120 is not. The 60 unit drag
  // ends inside but has moved too far for a tap. Coming back does not help either: the finger's
  // travel on the way counts, not just where it lifts.
  const TapCase cases[] = {
      {"tap in the middle", {kAt}, true},
      {"tap near the edge", {kAt + Vec2{95, -95}}, true},
      {"tap outside", {kAt + Vec2{120, 0}}, false},
      {"a small slip of the finger", {kAt, kAt + Vec2{6, 4}}, true},
      {"a drag across it", {kAt, kAt + Vec2{60, 0}}, false},
      {"dragged away and back", {kAt, kAt + Vec2{150, 0}, kAt}, false},
      {"pressed outside, released inside", {kFar, kAt}, false},
      {"pressed inside, released outside", {kAt, kFar}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.ResetScene();
    NopeWiggle* n = Piggy();
    Press(0, c.path[0]);
    for (size_t i = 1; i < c.path.size(); ++i) MoveTo(0, c.path[i]);
    Lift(0);
    EXPECT_EQ(n->count(), c.nope ? 1 : 0);
  }
}

TEST_F(NopeTest, TapWithinOneFrameCounts) {
  NopeWiggle* n = Piggy();
  e.input.PointerDown(0, kAt);
  e.input.PointerUp(0);
  Step();
  EXPECT_EQ(n->count(), 1);
}

TEST_F(NopeTest, SecondFingerTapsOnItsOwn) {
  NopeWiggle* n = Piggy();
  // Finger 0 stays down elsewhere throughout, so finger 1's tap must be followed separately.
  Press(0, kFar);
  Press(1, kAt);
  Lift(1);
  Lift(0);
  EXPECT_EQ(n->count(), 1);
}

TEST_F(NopeTest, WhatIsDrawnOverItTakesTheTouch) {
  struct Case {
    const char* name;
    bool coverAbove;  // a raycast target drawn after the piggy (a panel) or before it (a backdrop)
    bool nope;
  };
  const Case cases[] = {{"a panel over it", true, false}, {"a backdrop under it", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.ResetScene();
    // Creation order is drawing order, so the same full-size image is a backdrop when made before
    // the piggy and a cover when made after.
    if (!c.coverAbove) Box("backdrop", {540, 960}, {1080, 1920})->AddComponent<Image>();
    NopeWiggle* n = Piggy();
    if (c.coverAbove) Box("panel", {540, 960}, {1080, 1920})->AddComponent<Image>();
    Tap(kAt);
    EXPECT_EQ(n->count(), c.nope ? 1 : 0);
  }
}

TEST_F(NopeTest, APlainPartOfItDoesNotBlockItButAButtonOnItDoes) {
  NopeWiggle* n = Piggy();
  // A raycast target drawn over the piggy, yet it is the piggy's own child and handles no press,
  // so the tap still counts. The button beside it takes its tap for itself.
  Box("face", {-50, 0}, {80, 80}, &n->object())->AddComponent<Image>();
  MakeButton("spot", {50, 0}, {80, 80}, &n->object());
  Tap(kAt + Vec2{-50, 0});
  EXPECT_EQ(n->count(), 1);
  Tap(kAt + Vec2{50, 0});
  EXPECT_EQ(n->count(), 1);
  EXPECT_EQ(log, Strings{"clicked:spot"});
}

TEST_F(NopeTest, OwnerDecidesWhenTapsAreNotWatched) {
  NopeWiggle* n = Piggy();
  n->onTap = false;
  Tap(kAt);
  EXPECT_EQ(n->count(), 0);
  // onTap turns off the watching of taps, not the answer itself. PlayOn returns false for an
  // object without the component, for null and for a disabled component.
  EXPECT_TRUE(NopeWiggle::PlayOn(&n->object()));
  EXPECT_EQ(n->count(), 1);
  EXPECT_FALSE(NopeWiggle::PlayOn(Box("plain", kFar)));
  EXPECT_FALSE(NopeWiggle::PlayOn(nullptr));
  n->SetEnabled(false);
  EXPECT_FALSE(NopeWiggle::PlayOn(&n->object()));
}

TEST_F(NopeTest, PlaysTheSoftSoundNotTheWrongAnswer) {
  Piggy();
  Tap(kAt);
  EXPECT_TRUE(Audio::In(ctx()).WasPlayed("nope"));
  EXPECT_FALSE(Audio::In(ctx()).WasPlayed("wrongAnswer"));
}

TEST_F(NopeTest, MovesAndComesBackToItsRestingPose) {
  struct Case {
    NopeWiggle::Style style;
    const char* name;
  };
  for (auto c : {Case{NopeWiggle::Style::Wiggle, "wiggle"}, Case{NopeWiggle::Style::Squash, "squash"}}) {
    SCOPED_TRACE(c.name);
    e.ResetScene();
    NopeWiggle* n = Piggy();
    n->style = c.style;
    Object& o = n->object();
    // A resting pose other than rotation 0 and scale 1, so that a return to those defaults would
    // fail.
    o.localRotation = 10;
    o.localScale = {2, 2};
    n->Play();
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
      Step();
      // Gathered over several frames, as a swing may pass through the resting pose in any single
      // one.
      moved |= o.localRotation != 10 || o.localScale.x != 2 || o.localScale.y != 2;
    }
    EXPECT_TRUE(moved);
    // Played again mid-way: it must not take the tilted pose for its rest.
    n->Play();
    Run(n->duration + 0.1f);
    EXPECT_FALSE(n->playing());
    EXPECT_FLOAT_EQ(o.localRotation, 10);
    EXPECT_FLOAT_EQ(o.localScale.x, 2);
    EXPECT_FLOAT_EQ(o.localScale.y, 2);
  }
}

TEST_F(NopeTest, SwitchedOffMidWiggleRestsAtOnce) {
  NopeWiggle* n = Piggy();
  n->Play();
  Run(0.08f);
  // Makes sure there is a tilt to undo, or the check below would prove nothing.
  ASSERT_NE(n->object().localRotation, 0);
  // No Step follows, so the pose has to be restored by the deactivation itself.
  n->object().SetActive(false);
  EXPECT_FLOAT_EQ(n->object().localRotation, 0);
  EXPECT_FALSE(n->playing());
}

}  // namespace
}  // namespace qx::test
