// The press-and-pull levels: the pull measure and each level's window at its edges, the turn of
// the 9, and the card pairs of the split-card level on a tiny scene.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "game/levels/level66.h"
#include "game/levels/level70_9.h"
#include "game/levels/level73.h"
#include "game/levels/level77.h"
#include "game/levels/level81_other.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

// A pull in viewport units, `degrees` clockwise from straight up.
Vec2 PullOf(float degrees, float distance) {
  // Sine goes to x and cosine to y because the angle starts at straight up, not at the right. So
  // 90 gives (distance, 0) and -90 gives (-distance, 0), the signs the window table below relies
  // on.
  float r = degrees * 0.017453292f;
  return {distance * std::sin(r), distance * std::cos(r)};
}

// The angle is signed, negative to the left, with its seam at straight down. A pull of (0, -0.3)
// is expected as +180, so a window around straight down has to accept both ends of the range.
TEST(PullGestureTest, AngleRunsClockwiseFromStraightUp) {
  EXPECT_FLOAT_EQ(PullAngle({0, 0.3f}), 0);
  EXPECT_FLOAT_EQ(PullAngle({0.3f, 0}), 90);
  EXPECT_FLOAT_EQ(PullAngle({-0.3f, 0}), -90);
  EXPECT_FLOAT_EQ(PullAngle({0, -0.3f}), 180);
  EXPECT_NEAR(PullAngle({-0.1f, 0.1f}), -45, 1e-4);
  // The length is Euclidean: 0.3 and 0.4 give the square root of 0.09 + 0.16, which is 0.5.
  EXPECT_FLOAT_EQ(PullDistance({0.3f, 0.4f}), 0.5f);
}

// One row of the window table. `opens` points at a level's own static predicate, so a single loop
// can drive all three levels, and `distance` is a share of the screen rather than canvas units.
struct WindowCase {
  const char* what;
  bool (*opens)(Vec2);
  float degrees, distance;
  bool expected;
};

// The rows bracket each limit by half a degree or 0.0005, since a float that goes through sine,
// cosine and back need not land on the limit itself. Together they pin the wallet between -90 and
// -15 degrees beyond 0.07, the matchbox between -132 and -45 beyond 0.1, and the carpet beyond 160
// on either side of straight down, also past 0.1.
const std::vector<WindowCase> kWindowCases = {
    {"wallet: up and to the left", Level66::PullsOut, -50, 0.2f, true},
    {"wallet: just inside -90", Level66::PullsOut, -89.5f, 0.2f, true},
    {"wallet: straight left", Level66::PullsOut, -90, 0.2f, false},
    {"wallet: just inside -15", Level66::PullsOut, -15.5f, 0.2f, true},
    {"wallet: just past -15", Level66::PullsOut, -14.5f, 0.2f, false},
    {"wallet: straight up", Level66::PullsOut, 0, 0.2f, false},
    {"wallet: up and to the right", Level66::PullsOut, 50, 0.2f, false},
    {"wallet: just short of 0.07", Level66::PullsOut, -50, 0.0695f, false},
    {"wallet: just over 0.07", Level66::PullsOut, -50, 0.0705f, true},
    {"carpet: straight down", Level73::Pulls, 180, 0.2f, true},
    {"carpet: just inside 160", Level73::Pulls, 160.5f, 0.2f, true},
    {"carpet: just past 160", Level73::Pulls, 159.5f, 0.2f, false},
    {"carpet: just inside -160", Level73::Pulls, -160.5f, 0.2f, true},
    {"carpet: just past -160", Level73::Pulls, -159.5f, 0.2f, false},
    {"carpet: sideways", Level73::Pulls, -90, 0.3f, false},
    {"carpet: right of down, just short of 0.1", Level73::Pulls, 170, 0.0995f, false},
    {"carpet: right of down, just over 0.1", Level73::Pulls, 170, 0.1005f, true},
    {"carpet: left of down, just short of 0.1", Level73::Pulls, -170, 0.0995f, false},
    {"carpet: left of down, just over 0.1", Level73::Pulls, -170, 0.1005f, true},
    {"matchbox: straight left", Level81_other::SlidesOpen, -90, 0.2f, true},
    {"matchbox: just inside -45", Level81_other::SlidesOpen, -45.5f, 0.2f, true},
    {"matchbox: just past -45", Level81_other::SlidesOpen, -44.5f, 0.2f, false},
    {"matchbox: just inside -132", Level81_other::SlidesOpen, -131.5f, 0.2f, true},
    {"matchbox: just past -132", Level81_other::SlidesOpen, -132.5f, 0.2f, false},
    {"matchbox: straight up", Level81_other::SlidesOpen, 0, 0.2f, false},
    {"matchbox: to the right", Level81_other::SlidesOpen, 90, 0.2f, false},
    {"matchbox: just short of 0.1", Level81_other::SlidesOpen, -90, 0.0995f, false},
    {"matchbox: just over 0.1", Level81_other::SlidesOpen, -90, 0.1005f, true},
};

TEST(PullGestureTest, EachPullLevelOpensOnlyInsideItsWindow) {
  for (const auto& c : kWindowCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.opens(PullOf(c.degrees, c.distance)), c.expected);
  }
}

// The vectors are written out here, so no rounding from sine or cosine blurs the exact -90
// degrees. That angle lies well inside the matchbox's window but on the excluded edge of the
// wallet's, and straight up lies outside both.
TEST(PullGestureTest, StraightLeftOpensTheMatchboxButNotTheWallet) {
  Vec2 left{-0.2f, 0};
  EXPECT_TRUE(Level81_other::SlidesOpen(left));
  EXPECT_FALSE(Level66::PullsOut(left));
  Vec2 up{0, 0.2f};
  EXPECT_FALSE(Level81_other::SlidesOpen(up));
  EXPECT_FALSE(Level66::PullsOut(up));
}

// The press area at the canvas centre; a pull measured through the pointer, in canvas units.
class PullThroughPointerTest : public LevelSceneTest {
 protected:
  // Loads a fresh scene, drags from the centre by `by`, lets go and reports whether `watched` is
  // active afterwards. The meaning of true depends on the object: one that appears on success
  // gives true, one that disappears on success gives false.
  bool Pull(const std::string& objects, const std::string& level, const std::string& watched, Vec2 by) {
    LoadLevel(objects, level);
    Vec2 centre{540, 960};
    engine->input.PointerDown(0, centre);
    Frames(1);
    // The drag is cut into quarters with a frame after each, so the level sees the pull grow; the
    // last step, 4/4, lands exactly on `by`.
    for (int i = 1; i <= 4; ++i) {
      engine->input.PointerMove(0, centre + by * (float(i) / 4));
      Frames(1);
    }
    engine->input.PointerUp(0);
    Frames(1);
    return engine->Find(watched)->activeSelf();
  }
};

// Each axis is divided by its own screen side: 0.1 of 1080 across is 108 units and 0.1 of 1920
// down is 192. Pulls one unit to either side of those limits would catch a measure that used a
// single length for both axes.
TEST_F(PullThroughPointerTest, ATenthOfTheScreenIs108UnitsAcrossAnd192Down) {
  const std::string carpet =
      R"({"name": "carpet", "size": [400, 400], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
      {"name": "initial", "size": [10, 10]}, {"name": "final", "active": false, "size": [10, 10]}, {"name": "mouse", "size": [10, 10]})";
  const std::string carpetLevel =
      R"({"type": "Level73", "carpet": "carpet", "initial": "initial", "final": "final", "mouse": "mouse"})";
  // 191 / 1920 is about 0.0995, just short of the limit, and 193 / 1920 is about 0.1005, just over
  // it. `final` starts inactive, so finding it active shows that the carpet moved.
  EXPECT_FALSE(Pull(carpet, carpetLevel, "final", {0, -191}));
  EXPECT_TRUE(Pull(carpet, carpetLevel, "final", {0, -193}));

  const std::string box =
      R"({"name": "kibirtKutusu", "size": [400, 400], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
      {"name": "bg", "size": [10, 10], "image": {"sprite": "white", "raycastTarget": false}},
      {"name": "kibrit", "active": false, "size": [10, 10], "image": {"sprite": "white"}, "components": [{"type": "TriggerEmitter"}]})";
  const std::string boxLevel =
      R"({"type": "Level81_other", "kibirtKutusu": "kibirtKutusu", "bg": "bg", "kibritKutusuOpen": "white", "kibrit": "kibrit", "kibritBurning": "white"})";
  // The expectations are the reverse of the carpet's, because the watched box is itself hidden
  // once it opens: still active at 107 units, gone at 109.
  EXPECT_TRUE(Pull(box, boxLevel, "kibirtKutusu", {-107, 0}));
  EXPECT_FALSE(Pull(box, boxLevel, "kibirtKutusu", {-109, 0}));
}

// The wallet at the canvas centre, tilted in its pocket; the finger pulls from its middle.
class WalletTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // The button starts non-interactable, which is what makes Out() a usable sign later. The clip
    // ends at (-190, 220) after 0.6 s, a place the tests can tell apart from where the finger
    // would take the wallet.
    LoadLevel(
        R"({"name": "walletBtn", "size": [300, 240], "rot": 22, "image": {"sprite": "white"}, "button": {"interactable": false},
                   "components": [{"type": "ButtonExtended"}, {"type": "NopeWiggle", "onTap": false}], "animator": {"states": {"anim": {"keys": [{"t": 0, "rot": 22}, {"t": 0.6, "pos": [-190, 220]}]}}}},
                 {"name": "newMoneys", "active": false, "size": [10, 10]})",
        R"({"type": "Level66", "walletBtn": "walletBtn", "newMoneys": "newMoneys"})");
    w = engine->Find("walletBtn");
  }
  // Holds the wallet and pulls it by `by` canvas units over 6 frames; returns the widest swing of
  // its tilt away from 22 degrees seen over the next half second, still held.
  float PullAndHold(Vec2 by) {
    // The finger stays down when this returns, so the caller can go on moving it or must call Up
    // itself.
    Down(0, {540, 960});
    Move(0, Vec2{540, 960} + by, 6);
    float swing = 0;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      // The tilt is sampled on every frame and the largest deviation kept, because a wiggle passes
      // through 22 degrees again and a single reading at the end could miss it.
      swing = std::max(swing, std::fabs(w->localRotation - 22));
    }
    return swing;
  }
  bool Out() { return w->GetComponent<Button>()->IsInteractable(); }
  Object* w = nullptr;
};

// 300 units up is about 0.156 of the screen, well over the 0.07 the wallet needs, so it is the
// direction alone that keeps it in. A follow at the 0.3 rate of a small pull would reach 90 units;
// the 40 checked here is the cap.
TEST_F(WalletTest, PulledStraightUpItGivesALittleThenCatchesAndWiggles) {
  EXPECT_GT(PullAndHold({0, 300}), 3) << "it catches on the pocket's edge";
  EXPECT_FALSE(Out());
  EXPECT_NEAR(w->rect.anchoredPosition.y, 40, 0.5f) << "it gives a finger's width, no more";
  EXPECT_NEAR(w->rect.anchoredPosition.x, 0, 0.5f);
  Up(0);
  // The return is checked 0.3 s after the release, and the tilt must be exactly 22 again, so a
  // wiggle may leave no remainder behind.
  Seconds(0.3f);
  EXPECT_NEAR(w->rect.anchoredPosition.y, 0, 0.01f) << "let go, it settles back";
  EXPECT_FLOAT_EQ(w->localRotation, 22);
}

// (-20, 60) is about 0.036 of the screen at roughly -31 degrees: the right direction, but short of
// 0.07. The wallet follows at 0.3 of the finger's travel, which gives (-6, 18), and the swing must
// be exactly zero.
TEST_F(WalletTest, ASmallPullFollowsTheFingerWithoutAWiggle) {
  EXPECT_EQ(PullAndHold({-20, 60}), 0);
  EXPECT_NEAR(w->rect.anchoredPosition.x, -6, 0.5f);
  EXPECT_NEAR(w->rect.anchoredPosition.y, 18, 0.5f);
  EXPECT_FALSE(Out());
}

// In viewport units (-200, 200) becomes about (-0.185, 0.104), a pull of 0.21 at roughly -61
// degrees, inside the window. The equal canvas offsets do not mean 45 degrees, as the two sides of
// the screen differ.
TEST_F(WalletTest, UpAndToTheLeftItComesOutAndStopsFollowing) {
  PullAndHold({-200, 200});
  EXPECT_TRUE(Out());
  EXPECT_EQ(w->GetComponent<Animator>()->CurrentState(), "anim");
  // The finger is still down and now goes far to the right. The 0.7 s wait outlasts the 0.6 s
  // clip, so x must stand at the clip's last key, -190.
  Move(0, {900, 300}, 6);
  Seconds(0.7f);
  EXPECT_NEAR(w->rect.anchoredPosition.x, -190, 0.5f) << "the animator has it now, not the finger";
}

struct TurnCase {
  const char* what;
  Vec2 drag;
  float angle;
  bool upsideDown;
};

TEST(NineTurnTest, ADragWithinFiveDegreesOfStraightLeftStandsTheNineOnItsHead) {
  // Here angles run counterclockwise from the right, with cosine on x, unlike PullOf, which starts
  // at straight up. The two helpers must not be swapped.
  auto towards = [](float degrees) {
    float r = degrees * 0.017453292f;
    return Vec2{300 * std::cos(r), 300 * std::sin(r)};
  };
  // The band lies around the seam where +180 meets -180, so both signs have to count. The last row
  // shows the arithmetic: atan(10 / 300) is 1.91 degrees, and 180 - 1.91 gives 178.09. A zero drag
  // must read as 0, not as left.
  const std::vector<TurnCase> cases = {
      {"rightward", {200, 0}, 0, false},
      {"no drag yet", {0, 0}, 0, false},
      {"upward", {0, 200}, 90, false},
      {"downward", {0, -200}, -90, false},
      {"174: left, a little too far up", towards(174), 174, false},
      {"175.5: left, a little up", towards(175.5f), 175.5f, true},
      {"exactly left counts as +180", {-300, 0}, 180, true},
      {"left, a hair downward: -180", {-300, -1e-5f}, -180, true},
      {"-179: left, a hair down", towards(-179), -179, true},
      {"-176: left, a little down", towards(-176), -176, true},
      {"-174: left, a little too far down", towards(-174), -174, false},
      {"left, a little upward", {-300, 10}, 178.09f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The angle just measured, not the one in the table, is fed into the second check, so the two
    // functions are tested as a chain.
    float angle = Level70_9::DragAngle(c.drag);
    EXPECT_NEAR(angle, c.angle, 0.05f);
    EXPECT_EQ(Level70_9::UpsideDown(angle), c.upsideDown);
  }
}

// A fast finger can be on one side of the band in one frame and on the other side in the next,
// with no sample inside it. The check therefore looks at the whole arc between two angles, taken
// the short way round.
TEST(NineTurnTest, ASwingThatJumpsOverStraightLeftBetweenTwoFramesCounts) {
  struct Swing {
    const char* what;
    float from, to;
    bool upsideDown;
  };
  // From 100 to -100 the plain difference is -200, so the short way is 160 degrees through 180 and
  // it counts. From 10 to -10 the short way runs through 0 and does not. From 90 to -90 both ways
  // are 180 long, and the tie is refused.
  const std::vector<Swing> swings = {
      {"over the top, down across left", 170, -170, true},
      {"up across left", -165, 160, true},
      {"a wide fast swing across left", 100, -100, true},
      {"ends in the band", 150, 176, true},
      {"starts in the band", -177, -150, true},
      {"up to just short of the band", 160, 174, false},
      {"down to just short of the band", -150, -174, false},
      {"across the right, not the left", 10, -10, false},
      {"a jump of half a turn has no way round", 90, -90, false},
      {"no turn at all", 120, 120, false},
  };
  for (const auto& s : swings) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(Level70_9::SwingsUpsideDown(s.from, s.to), s.upsideDown);
  }
}

// The 9 on a tiny scene, swung by the pointer.
class NineSwingTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // Level70_9 sits on the 9 itself, inside its canvas, so the separate level object gets just a
    // ButtonExtended.
    LoadLevel(R"({"name": "canvas", "size": [760, 760], "children": [{"name": "nine", "size": [420, 560],
                   "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}, {"type": "Level70_9", "canvas": "canvas"}]}]})",
              R"({"type": "ButtonExtended"})");
    nine = engine->Find("nine");
  }
  // Presses the 9's centre, then puts the finger at each point in turn, a frame at each.
  void SwingThrough(const std::vector<Vec2>& offsets) {
    Vec2 centre{540, 960};
    Down(0, centre);
    for (Vec2 o : offsets) {
      // The pointer is put straight on each offset without steps in between, so the angle really
      // jumps from one frame to the next.
      engine->input.PointerMove(0, centre + o);
      Frames(1);
    }
    Up(0);
    Seconds(1.1f);
  }
  Object* nine = nullptr;
};

TEST_F(NineSwingTest, AFastSwingOverTheTopCountsAndAJitterUnderTheFingerDoesNot) {
  // By angle alone this would count: the first two points are at about 153 and -153 degrees, and
  // the short way between them crosses left. It must fail because the finger is barely 2 units
  // from the press point.
  SwingThrough({{-2, 1}, {-2, -1}, {2, 0}});
  EXPECT_EQ(Markers(true), 0) << "a finger that has not left the press point swings nothing";
  // No point here falls in the band: the angles are 90, about 168.7, about -168.7 and -90. The
  // pass comes from the arc between the second and third, and the 9 must end at exactly 180
  // although the finger ends pointing down.
  SwingThrough({{0, 300}, {-300, 60}, {-300, -60}, {0, -300}});
  EXPECT_FLOAT_EQ(nine->localRotation, 180) << "the 9 stands on its head";
  EXPECT_EQ(Markers(true), 1);
}
// Nine cards in a row, the faces paired 0-1, 2-3, 5-6, 7-8; card 4 has none.
class CardPairsTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    std::string objects = R"({"name": "itemsRoot", "size": [1080, 400], "children": [)";
    // The cards stand 120 apart from -480 to 480 and are 100 wide, so they never overlap and a
    // press reaches one card; card 4 is at the centre.
    for (int i = 0; i < 9; ++i)
      objects += std::string(i ? "," : "") + R"({"name": "items[)" + std::to_string(i) + R"(]", "pos": [)" +
                 std::to_string(-480 + 120 * i) +
                 R"(, 0], "size": [100, 100], "image": {"sprite": "lvpull_card_back"}, "button": {}})";
    // The split buttons are children of itemsRoot, but `splitted` is its sibling, so it can stay
    // visible when the whole table is hidden.
    objects +=
        R"(,{"name": "splitStartBtn", "active": false, "pos": [0, 150], "size": [80, 80], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
                 {"name": "splitEndBtn", "active": false, "pos": [0, -150], "size": [80, 80], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]}]},
                 {"name": "splitted", "active": false, "size": [100, 100]})";
    const char* faces[] = {"apple", "apple", "dog", "dog", "twins", "star", "star", "flower", "flower"};
    std::string sprites, items;
    // `sprites` and `items` are parallel lists: entry i of one is the face of card i in the other,
    // so both are built in one loop.
    for (int i = 0; i < 9; ++i) {
      sprites += std::string(i ? "," : "") + "\"lvpull_face_" + faces[i] + "\"";
      items += std::string(i ? "," : "") + "\"items[" + std::to_string(i) + "]\"";
    }
    LoadLevel(objects,
              R"({"type": "Level77", "itemsRoot": "itemsRoot", "splitted": "splitted", "itemBack": "lvpull_card_back",
                           "splitStartBtn": "splitStartBtn", "splitEndBtn": "splitEndBtn", "items": [)" +
                  items + "], \"sprites\": [" + sprites + "]}");
    level = engine->Find("level")->GetComponent<Level77>();
  }
  std::string Face(int i) { return engine->Find(Card(i))->GetComponent<Image>()->sprite.name; }
  bool Shown(const std::string& name) { return engine->Find(name)->activeSelf(); }
  bool Tappable(int i) { return Key(Card(i))->IsInteractable(); }
  static std::string Card(int i) { return "items[" + std::to_string(i) + "]"; }
  // The 61 frames, just over a second, let the comparison finish. Without them the next pick would
  // meet locked cards.
  void Pick(int a, int b) {
    Press(Card(a));
    Press(Card(b));
    Frames(61);
  }
  Level77* level = nullptr;
};

TEST_F(CardPairsTest, TwoDifferentCardsTurnBackAndEveryCardCanBeTappedAgain) {
  Press(Card(0));
  EXPECT_EQ(Face(0), "lvpull_face_apple");
  Press(Card(2));
  EXPECT_EQ(Face(2), "lvpull_face_dog");
  // The lock covers all nine cards, not just the two face up, which is why the press on card 5
  // below has no effect.
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(Tappable(i)) << "while the two are compared, card " << i;
  Press(Card(5));
  EXPECT_EQ(Face(5), "lvpull_card_back") << "a third card waits for the comparison";
  Frames(61);
  EXPECT_EQ(Face(0), "lvpull_card_back");
  EXPECT_EQ(Face(2), "lvpull_card_back");
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(Tappable(i)) << i;
  EXPECT_EQ(level->PairsLeft(), 4);
}

TEST_F(CardPairsTest, APairLeavesTheTable) {
  Pick(7, 8);
  EXPECT_FALSE(Shown(Card(7)));
  EXPECT_FALSE(Shown(Card(8)));
  EXPECT_EQ(level->PairsLeft(), 3);
  EXPECT_TRUE(Tappable(4));
}

TEST_F(CardPairsTest, TheOddCardNeverPairsAndTheFourthPairLeavesItFaceUpAndLocked) {
  // Card 0 is used again straight after this mismatch, so the picks that follow also depend on it
  // having been turned back and unlocked.
  Pick(4, 0);
  EXPECT_EQ(Face(4), "lvpull_card_back");
  Pick(0, 1);
  Pick(2, 3);
  Pick(5, 6);
  EXPECT_FALSE(Shown("splitStartBtn"));
  // The last pair is tapped in reverse order, so the match may not depend on which card comes
  // first. Card 4 then turns up without being tapped.
  Pick(8, 7);
  EXPECT_EQ(level->PairsLeft(), 0);
  EXPECT_EQ(Face(4), "lvpull_face_twins");
  EXPECT_TRUE(Shown(Card(4)));
  EXPECT_FALSE(Tappable(4));
  EXPECT_TRUE(Shown("splitStartBtn"));
  EXPECT_TRUE(Shown("splitEndBtn"));
  // Two more seconds pass so that an unlock still pending from the last comparison would show
  // itself.
  Frames(120);
  EXPECT_FALSE(Tappable(4)) << "the cards stay locked once the split is armed";
}

TEST_F(CardPairsTest, TheSplitCountsOnlyFromAPressOnTheStartThatIsStillHeld) {
  // Clearing all four pairs is what arms the split; after that the events are invoked directly,
  // without any pointer position. Entering the end with no press, or after a release, must do
  // nothing.
  for (auto [a, b] : {std::pair{0, 1}, {2, 3}, {5, 6}, {7, 8}}) Pick(a, b);
  auto* start = engine->Find("splitStartBtn")->GetComponent<ButtonExtended>();
  auto* end = engine->Find("splitEndBtn")->GetComponent<ButtonExtended>();
  end->onEnter.Invoke();
  start->onPress.Invoke();
  start->onRelease.Invoke();
  end->onEnter.Invoke();
  // 100 frames is longer than the 92 within which a real split shows its marker below, so a
  // wrongly started split could not go unnoticed.
  Frames(100);
  EXPECT_FALSE(Shown("splitted"));
  EXPECT_EQ(Markers(true), 0);
  start->onPress.Invoke();
  end->onEnter.Invoke();
  EXPECT_TRUE(Shown("splitted"));
  EXPECT_FALSE(Shown("itemsRoot"));
  Frames(92);
  EXPECT_EQ(Markers(true), 1);
  end->onEnter.Invoke();
  Frames(92);
  EXPECT_EQ(Markers(true), 1) << "one split, one marker";
}

}  // namespace
}  // namespace qx::test
