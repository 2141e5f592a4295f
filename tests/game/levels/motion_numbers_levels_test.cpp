// The device-motion and number-edit levels of the second series played on their real scenes:
// the sugar jar's pour table, where the pieces fly and land, the level-number sum for any index,
// the minus sign, the X and Y slots and the loose zero.
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/level43.h"
#include "game/levels/level49_50.h"
#include "game/levels/level60.h"
#include "game/levels/level81.h"
#include "game/levels/level88.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Each test opens a real scene, drives it through button clicks, sensor values or object
// positions, steps frames and then reads back texts, sprites and markers. Open has to run first,
// because the other helpers search whatever scene is loaded. The helpers that act also step frames
// themselves, so a test's timing is their frames plus its own.
class MotionNumbersLevelsTest : public GameTest {
 protected:
  /// Loads the real scene "Level" + `scene` with the level index `index` current.
  void Open(int scene, int index = -1) {
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    const std::string name = "Level" + std::to_string(scene);
    // The scene goes into the test's own root, which UseAssets then points at, so the copy must
    // come first. Overwriting lets the case loops open the same scene again and again.
    fs::copy_file(build / "scenes" / (name + ".json"), root / "scenes" / (name + ".json"),
                  fs::copy_options::overwrite_existing);
    UseAssets(root.string());
    Restart();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    ASSERT_NE(gm, nullptr);
    MakeAudioManager()->sounds[SoundType::buttonClick] = SoundRef{"buttonClick"};
    // A negative index means the scene number doubles as the level index: Open(70) makes level 70
    // current, while Open(45, 0) shows scene Level45 as the first level. It is set before the load
    // so that the scene starts with the right index.
    gm->currentLevel = index < 0 ? scene : index;
    ASSERT_TRUE(engine->LoadSceneNow(name));
    Frames(2);
  }
  // Counts only markers still in play. One that has ended or is waiting to be destroyed may still
  // be visited by the walk, so both are ruled out explicitly.
  int Markers(MarkerKind kind) {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      n += m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == kind;
    });
    return n;
  }
  Object* Find(const std::string& name) {
    Object* o = engine->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  std::string TextOf(const std::string& name) {
    Object* o = engine->Find(name);
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
  }
  std::string SpriteOf(const std::string& name) {
    Object* o = engine->Find(name);
    return o && o->GetComponent<Image>() ? o->GetComponent<Image>()->sprite.name : "<none>";
  }
  void Click(const std::string& name) {
    Button* b = Find(name)->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name;
    // A button that is not interactable is passed over without a failure, as a player's tap would
    // be, and the frame still runs. A test that wants to get past this check calls OnClickInvoke
    // itself.
    if (b->IsInteractable()) b->OnClickInvoke();
    Frames(1);
  }
  /// Puts a dragged piece down on another object, the way a finger brings it there, and gives
  /// physics a few steps to notice.
  void DropOn(const std::string& piece, const std::string& target) {
    Find(piece)->SetPosition(Find(target)->Position());
    Frames(6);
  }
  // Returns the last component of type T that the walk meets, or null if there is none, so it
  // suits types a scene holds once.
  template <class T>
  T* Level() {
    T* found = nullptr;
    engine->ForEachComponent([&](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) found = t;
    });
    return found;
  }
  // Looks up sugar1, sugar2 and so on and stops at the first name that is missing. The pieces must
  // therefore be numbered without gaps: with sugar1 and sugar3 alone the list would hold one
  // entry.
  std::vector<Rigidbody2D*> Sugars() {
    std::vector<Rigidbody2D*> out;
    for (int i = 1;; ++i) {
      Object* o = engine->Find("sugar" + std::to_string(i));
      if (!o) return out;
      out.push_back(o->GetComponent<Rigidbody2D>());
    }
  }
  // Counts clicks by the sound that Open registers for them. Tests compare it with an earlier
  // reading instead of relying on an absolute number.
  int Clicks() { return PlayedCount("buttonClick"); }
};

// --- sugar jar ----------------------------------------------------------------------------------

struct PourCase {
  const char* name;
  // Whether the jar's button is clicked before the turns are played.
  bool open;
  std::string turns;  // one code per step: P portrait, L left, R right, U upside down, F face up, D face down, 0
  Level81::State state;
  // Expected pieces, thrown count and pour count alike; 3 also means that the correct marker must
  // come.
  int pieces;
};

// Any letter without a case of its own, such as the 0 in the tables, becomes Unknown, which stands
// for a phone that cannot tell how it is held.
DeviceOrientation Code(char c) {
  switch (c) {
    case 'P':
      return DeviceOrientation::Portrait;
    case 'U':
      return DeviceOrientation::PortraitUpsideDown;
    case 'L':
      return DeviceOrientation::LandscapeLeft;
    case 'R':
      return DeviceOrientation::LandscapeRight;
    case 'F':
      return DeviceOrientation::FaceUp;
    case 'D':
      return DeviceOrientation::FaceDown;
    default:
      return DeviceOrientation::Unknown;
  }
}

TEST_F(MotionNumbersLevelsTest, JarPoursOnLandscapeLeftAndOnlyPortraitRearmsIt) {
  using S = Level81::State;
  // In "LPLPL" the first L pours piece 1, P re-arms the jar, the second L pours piece 2, P re-arms
  // it again and the last L pours piece 3. The long row returns to L after each other orientation,
  // so a re-arm by any of them would show up as a second piece.
  const PourCase cases[] = {
      {"tipped while closed", false, "LPLPL", S::Closed, 0},
      {"open, every other way", true, "RUFD0P", S::Waiting1, 0},
      {"one pour", true, "L", S::Dropped1, 1},
      {"held tipped", true, "LLLL", S::Dropped1, 1},
      {"flat or the other way does not re-arm", true, "LFLDLRLUL0L", S::Dropped1, 1},
      {"portrait re-arms", true, "LP", S::Waiting2, 1},
      {"two pours", true, "LPL", S::Dropped2, 2},
      {"three pours", true, "LPLPL", S::Dropped3, 3},
      {"nothing after the third", true, "LPLPLPLPL", S::Dropped3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(70);
    // Every case starts upright, so that the first letter of its row is the first turn the opened
    // jar sees.
    engine->input.orientation = DeviceOrientation::Portrait;
    Frames(1);
    if (c.open) Click("openBtn");
    for (char t : c.turns) {
      engine->input.orientation = Code(t);
      // Each orientation is held for 30 frames, half a second at 60 frames a second. "LLLL" thus
      // stays tipped for 120 frames and must still pour once.
      Frames(30);
    }
    auto* level = Level<Level81>();
    ASSERT_NE(level, nullptr);
    // The states are compared by name so that a failure prints something readable.
    EXPECT_EQ(EnumName(level->state()), std::string(EnumName(c.state)));
    EXPECT_EQ(int(Sugars().size()), c.pieces);
    EXPECT_EQ(level->thrown(), c.pieces);
    EXPECT_EQ(level->pours(), c.pieces) << "each pour, one piece, counted as it tips";
    // Gives the marker time to appear before it is counted. The same wait shows that one or two
    // pours bring neither a tick nor a cross.
    Frames(70);
    EXPECT_EQ(Markers(MarkerKind::correct), c.pieces == 3 ? 1 : 0);
    EXPECT_EQ(Markers(MarkerKind::wrong), 0);
  }
}

TEST_F(MotionNumbersLevelsTest, JarLooksEmptierAndTheCountGoesUpAfterEachPour) {
  Open(70);
  EXPECT_EQ(SpriteOf("openBtn"), "lv81sugar_jar_closed");
  EXPECT_EQ(TextOf("pourCount"), "Spoonfuls: 0 / 3");
  // Indexed by the pours made so far: looks[0] is the opened, full jar and looks[3] the empty one.
  // The number in the sprite name falls while the caption's count rises.
  const char* looks[] = {"lv81sugar_jar3", "lv81sugar_jar2", "lv81sugar_jar1", "lv81sugar_jar0"};
  Click("openBtn");
  EXPECT_EQ(SpriteOf("openBtn"), looks[0]);
  // The jar is opened once; after that its button takes no more clicks and only turning the phone
  // matters.
  EXPECT_FALSE(Find("openBtn")->GetComponent<Button>()->IsInteractable());
  for (int pour = 1; pour <= 3; ++pour) {
    engine->input.orientation = DeviceOrientation::LandscapeLeft;
    Frames(30);
    EXPECT_EQ(SpriteOf("openBtn"), looks[pour]) << "after pour " << pour;
    EXPECT_EQ(TextOf("pourCount"), "Spoonfuls: " + std::to_string(pour) + " / 3");
    // Back to portrait, because without it the next landscape turn would not pour.
    engine->input.orientation = DeviceOrientation::Portrait;
    Frames(2);
  }
}

// Every piece leaves the jar's mouth leftwards within 30 degrees of the horizontal, and all three
// end up in the cup whatever the random angles were, each one counted into the tea once and the
// sweet colour spread all over it.
TEST_F(MotionNumbersLevelsTest, SugarFliesLeftAndLandsInTheCup) {
  for (uint64_t seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Seeded before the scene opens, so that each pass repeats the same random angles and a
    // failure can be traced to its seed.
    ctx().random().Seed(seed);
    Open(70);
    Click("openBtn");
    // Marks the pieces whose launch has been examined. Only the first velocity that is not zero
    // counts, since gravity bends the path afterwards.
    std::vector<bool> checked(10, false);
    for (int turn = 0; turn < 5; ++turn) {
      // Turns 0, 2 and 4 tip the jar and turns 1 and 3 re-arm it, which makes three pours.
      engine->input.orientation = turn % 2 ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
      for (int f = 0; f < 40; ++f) {
        Frames(1);
        auto sugars = Sugars();
        for (size_t i = 0; i < sugars.size(); ++i) {
          Vec2 v = sugars[i]->velocity();
          if (checked[i] || v == Vec2{}) continue;
          checked[i] = true;
          EXPECT_LT(v.x, 0) << "piece " << i + 1;
          // Both components are negated so that straight left reads as 0 degrees instead of 180. A
          // velocity of (-10, 5) gives about -26.6 and passes; (-10, 10) gives -45 and fails.
          const float degrees = std::atan2(-v.y, -v.x) * 180 / 3.14159265f;
          // The limit is 3 degrees wider than the 30 of the launch, because the velocity is read
          // only after a frame has run.
          EXPECT_LE(std::fabs(degrees), 33) << "piece " << i + 1;
        }
      }
    }
    Frames(90);  // the last piece is in the air for up to 1.2 s
    auto sugars = Sugars();
    ASSERT_EQ(sugars.size(), 3u);
    EXPECT_EQ(Level<Level81>()->inTea(), 3);
    EXPECT_EQ(Find("sweetTea")->GetComponent<Animator>()->CurrentState(), "Sweet3");
    EXPECT_NEAR(Find("sweetTea")->localScale.x, 1, 0.01);
    Object* cup = Find("cup");
    const Vec2 c = cup->Position();
    for (size_t i = 0; i < sugars.size(); ++i) {
      Vec2 p = sugars[i]->gameObject()->Position();
      // The cup is taken as a window around its centre, 180 to the left and 140 to the right, with
      // the rim 130 above it. A piece that flew past or came to rest on the edge falls outside.
      EXPECT_GT(p.x, c.x - 180) << "piece " << i + 1;
      EXPECT_LT(p.x, c.x + 140) << "piece " << i + 1;
      EXPECT_LT(p.y, c.y + 130) << "piece " << i + 1 << " should be below the rim";
    }
  }
}

// --- shake levels -----------------------------------------------------------------------------

TEST_F(MotionNumbersLevelsTest, ShakeLevelsIgnoreTurningThePhoneAndAnswerAJoltOnce) {
  struct Case {
    int scene;
    const char* picture;
    const char* before;
    const char* after;
  };
  const Case cases[] = {{40, "b", "lv43_piggy", "lv43_piggy_broken"}, {54, "zars[2]", "lv60_die2", "lv60_die6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    Open(c.scene);
    // Turning the phone changes gravity by at most 2 g: never a shake.
    const float attitudes[][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}};
    for (auto& g : attitudes) {
      engine->input.acceleration = {g[0], g[1]};
      engine->input.accelerationZ = g[2];
      Frames(20);
    }
    EXPECT_EQ(SpriteOf(c.picture), c.before);
    if (c.scene == 40) {
      EXPECT_FALSE(Find("btn")->activeSelf());
    }
    for (int jolt = 0; jolt < 3; ++jolt) {
      // Going from 4 g sideways to the resting (0, -1) is a change of about 4.1 g, well above what
      // turning can give. Three jolts are sent to show that the later ones do not answer again.
      engine->input.acceleration = {4, 0};
      Frames(2);
      engine->input.acceleration = {0, -1};
      Frames(40);
    }
    EXPECT_EQ(SpriteOf(c.picture), c.after);
    // In scene 40 the button is hidden until the shake. It is clicked twice, and there must still
    // be one marker.
    if (c.scene == 40) {
      Click("btn");
      Click("btn");
    }
    Frames(30);
    EXPECT_EQ(Markers(MarkerKind::correct), 1);
  }
}

// --- level number and sum ---------------------------------------------------------------------

TEST(Level49SumTest, TheDroppedNumberMakesTheSumTrueForEveryLevel) {
  // Index 0 is level 1: its 1 goes in front of the 50 to make 150, and 1000 + 150 = 1150. Index 48
  // gives 4950 and 5950 in the same way. The short form shows the right-hand side before the left
  // adds up to it.
  EXPECT_EQ(Level49ShortSum(0), "1000  +  50  =  1150");
  EXPECT_EQ(Level49FullSum(0), "1000  +  150  =  1150");
  EXPECT_EQ(Level49ShortSum(48), "1000  +  50  =  5950");
  EXPECT_EQ(Level49FullSum(48), "1000  +  4950  =  5950");
  EXPECT_EQ(Level49FullSum(45), "1000  +  4650  =  5650");
  const std::regex sum(R"((\d+)  \+  (\d+)  =  (\d+))");
  // Runs well past the 78 levels of the game, so numbers of three digits are covered too: index 99
  // gives 1000 + 10050 = 11050.
  for (int index = 0; index < 300; ++index) {
    std::smatch m;
    const std::string full = Level49FullSum(index);
    ASSERT_TRUE(std::regex_match(full, m, sum)) << full;
    EXPECT_EQ(std::stol(m[1]) + std::stol(m[2]), std::stol(m[3])) << full;
    EXPECT_EQ(m[2].str(), std::to_string(index + 1) + "50") << "the level number goes in front of the 50";
  }
}

TEST_F(MotionNumbersLevelsTest, LevelNumberFollowsTheIndexAndDropsIntoTheSumOnce) {
  struct Case {
    int index;
    const char* number;
    const char* shortSum;
    const char* fullSum;
  };
  const Case cases[] = {{0, "1", "1000  +  50  =  1150", "1000  +  150  =  1150"},
                        {45, "46", "1000  +  50  =  5650", "1000  +  4650  =  5650"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    // The scene stays Level45 while the index changes, which shows that the number comes from the
    // current level and not from the scene's name.
    Open(45, c.index);
    EXPECT_EQ(TextOf("number"), c.number);
    EXPECT_EQ(TextOf("q"), c.shortSum);
    DropOn("number", "q");
    EXPECT_EQ(TextOf("q"), c.fullSum);
    EXPECT_FALSE(Find("number")->GetComponent<Text>()->enabled()) << "the number has gone into the sum";
    // The used number is moved away and dropped a second time. A second answer would show up as
    // another marker.
    Find("number")->SetPosition({540, 1650});
    Frames(6);
    DropOn("number", "q");
    Frames(80);
    EXPECT_EQ(Markers(MarkerKind::correct), 1);
  }
}

// --- minus sign -------------------------------------------------------------------------------

TEST_F(MotionNumbersLevelsTest, MinusTurnsOnly999IntoMinus999) {
  struct Case {
    std::string typed;
    const char* shown;
    bool used;
  };
  // The field takes three digits, so the fourth 9 of "9999" is ignored and the minus still works.
  // For a used minus the expected text is "-999" and the shown column is not read.
  const Case cases[] = {
      {"", "", false}, {"99", "99", false}, {"9999", "999", true}, {"100", "100", false}, {"998", "998", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("typed " + c.typed);
    Open(65);
    for (char d : c.typed) Click("numpadButtons[" + std::string(1, d) + "]");
    DropOn("minus", "inputField");
    EXPECT_EQ(TextOf("inputField"), c.used ? "-999" : c.shown);
    // A minus that was used disappears; one that was refused stays active, so the player can try
    // again.
    EXPECT_EQ(Find("minus")->activeSelf(), !c.used);
  }
}

TEST_F(MotionNumbersLevelsTest, ClearBringsAUsedMinusBackAndEndsItsDrag) {
  Open(65);
  Object* minus = Find("minus");
  const Vec2 start = minus->Position();
  auto* drag = minus->GetComponent<DraggableItem>();
  for (int i = 0; i < 3; ++i) Click("numpadButtons[9]");
  // The finger still holds the minus when it disappears into the number.
  engine->input.PointerDown(0, start);
  Frames(1);
  // Without a drag that has really begun, the later check that it has ended would prove nothing.
  ASSERT_TRUE(drag->dragging);
  // Moved by the pointer and never released, unlike in DropOn, so the minus vanishes in the middle
  // of a drag. Clearing then has to end the drag as well as bring the minus back.
  engine->input.PointerMove(0, Find("inputField")->Position());
  Frames(6);
  ASSERT_FALSE(minus->activeSelf());
  Click("numpadButtons[1]");
  EXPECT_EQ(TextOf("inputField"), "-999") << "four characters: no more digits";
  Click("clearButton");
  EXPECT_EQ(TextOf("inputField"), "");
  EXPECT_TRUE(minus->activeSelf());
  EXPECT_EQ(minus->Position(), start);
  EXPECT_FALSE(drag->dragging);
  // A minus that was only put down somewhere stays there through a clear.
  minus->SetPosition({900, 1500});
  Frames(2);
  Click("clearButton");
  EXPECT_EQ(minus->Position(), (Vec2{900, 1500}));
}

TEST_F(MotionNumbersLevelsTest, OkPassesOnMinus999OnlyAndIsSilentAfterwards) {
  Open(65);
  Click("okButton");
  EXPECT_EQ(Markers(MarkerKind::wrong), 1) << "empty";
  for (int i = 0; i < 3; ++i) Click("numpadButtons[9]");
  Click("okButton");
  // Two crosses, because the one for the empty try is still on screen: every click in between runs
  // a single frame.
  EXPECT_EQ(Markers(MarkerKind::wrong), 2) << "999";
  // The refused 999 is still in the field, so the minus can be dropped onto it without typing
  // again.
  DropOn("minus", "inputField");
  const int before = Clicks();
  Click("okButton");
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
  // Goes past the check in Click, so it is the level itself that has to ignore the second OK.
  Find("okButton")->GetComponent<Button>()->OnClickInvoke();  // even a forced second OK
  Frames(1);
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

// --- X and Y ----------------------------------------------------------------------------------

TEST_F(MotionNumbersLevelsTest, FiguresGoOnlyOntoTheirOwnLetter) {
  struct Drop {
    const char* figure;
    const char* slot;
  };
  struct Case {
    const char* name;
    std::vector<Drop> drops;
    const char* shown;
    bool passes;
  };
  // With X = 8 and Y = 2 both sides come to 4: 8 / 2 on the left and 6 - 2 on the right. A figure
  // on the wrong letter leaves that letter in the text, so "swapped" changes nothing.
  const Case cases[] = {
      {"8 then 2", {{"_8", "slotX"}, {"_2", "slotY"}}, "8 / 2 = (12 / 2) - 2", true},
      {"2 then 8", {{"_2", "slotY"}, {"_8", "slotX"}}, "8 / 2 = (12 / 2) - 2", true},
      {"2 alone", {{"_2", "slotY"}}, "X / 2 = (12 / 2) - 2", false},
      {"8 alone", {{"_8", "slotX"}}, "8 / Y = (12 / 2) - 2", false},
      {"swapped", {{"_8", "slotY"}, {"_2", "slotX"}}, "X / Y = (12 / 2) - 2", false},
      {"onto each other", {{"_8", "_2"}}, "X / Y = (12 / 2) - 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(72);
    for (auto& d : c.drops) DropOn(d.figure, d.slot);
    EXPECT_EQ(TextOf("q"), c.shown);
    // With the 6 frames of the last drop this makes 66, short of the 90 that 1.5 s take. The 40
    // frames further down bring it to 106, past the wait.
    Frames(60);
    EXPECT_EQ(Markers(MarkerKind::correct), 0) << "the marker waits 1.5 s";
    Frames(40);
    EXPECT_EQ(Markers(MarkerKind::correct), c.passes ? 1 : 0);
  }
}

// --- tap 100 times ----------------------------------------------------------------------------

TEST_F(MotionNumbersLevelsTest, ZeroDraggedLeavesOneTapWhateverWasTappedBefore) {
  struct Case {
    int tapsBefore;
    int grabs;
    int tapsToPass;  // taps after the grabs until the marker, 0 when it never comes within 100
  };
  // Grabbing the zero sets the taps left to 1 instead of dividing what remains, so 0, 50 or 98
  // taps before it make no difference. After 99 taps one is left anyway, and a second grab changes
  // nothing.
  const Case cases[] = {{0, 0, 100}, {0, 1, 1}, {1, 1, 1}, {50, 2, 1}, {98, 1, 1}, {99, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.tapsBefore) + " taps, " + std::to_string(c.grabs) + " grabs");
    Open(76);
    auto* level = Level<Level88>();
    auto* zero = Find("zero")->GetComponent<DraggableItem>();
    for (int i = 0; i < c.tapsBefore; ++i) Click("btn");
    for (int i = 0; i < c.grabs; ++i) {
      // The zero is pressed and released without being moved: the grab alone counts.
      zero->OnPointerDown(0);
      Frames(1);
      zero->OnPointerUp();
    }
    if (c.grabs) {
      EXPECT_EQ(level->clicksLeft(), 1);
    }
    int taps = 0;
    // The limit ends the loop if the marker never comes; taps would then be 101 and the comparison
    // below would fail.
    while (Markers(MarkerKind::correct) == 0 && taps < 101) {
      Click("btn");
      ++taps;
    }
    EXPECT_EQ(taps, c.tapsToPass);
    const int clicks = Clicks();
    Click("btn");
    Click("btn");
    EXPECT_EQ(Markers(MarkerKind::correct), 1) << "taps after the pass do nothing";
    // The count runs on below zero: the passing tap brings it to 0 and the two extra taps to -2.
    EXPECT_EQ(level->clicksLeft(), -2);
    EXPECT_EQ(Clicks(), clicks + 2) << "they still click";
  }
}

TEST_F(MotionNumbersLevelsTest, TheTapsLeftAreCountedAndASignWithoutItsZeroReadsThem) {
  struct Case {
    int taps;
    bool grab;
    const char* sign;  // the figures on the sign, left to right
    const char* caption;
  };
  // Plain taps change only the caption and the sign keeps reading 100. At 102 taps the count is
  // below zero, but the caption stops at 0. A single tap left uses the singular.
  const Case cases[] = {
      {0, false, "100", "100 taps left"}, {1, false, "100", "99 taps left"}, {99, false, "100", "1 tap left"},
      {102, false, "100", "0 taps left"}, {0, true, "1", "1 tap left"},      {37, true, "1", "1 tap left"},
      {99, true, "1", "1 tap left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.taps) + " taps" + (c.grab ? ", zero taken" : ""));
    Open(76);
    for (int i = 0; i < c.taps; ++i) Click("btn");
    if (c.grab) {
      auto* zero = Find("zero")->GetComponent<DraggableItem>();
      zero->OnPointerDown(0);
      Frames(1);
      zero->OnPointerUp();
      Frames(1);
    }
    // The zero is a separate object, so it belongs to the sign only while it has not been taken.
    std::string sign = TextOf("digits[0]") + TextOf("digits[1]") + (c.grab ? "" : TextOf("zero"));
    EXPECT_EQ(sign, c.sign);
    EXPECT_EQ(TextOf("caption"), c.caption);
  }
}

TEST_F(MotionNumbersLevelsTest, TheOneLeftOnTheSignSitsInItsMiddle) {
  Open(76);
  // Measured from the object's anchor, so 0 is the middle that the test's name speaks of.
  auto x = [&](const char* name) { return Find(name)->rect.anchoredPosition.x; };
  auto* zero = Find("zero")->GetComponent<DraggableItem>();
  zero->OnPointerDown(0);
  Frames(1);
  zero->OnPointerUp();
  Frames(1);
  // The first place is emptied and the second one carries the remaining figure, so a single object
  // has to be centred.
  EXPECT_EQ(TextOf("digits[0]"), "");
  EXPECT_FLOAT_EQ(x("digits[1]"), 0);
  Click("btn");
  EXPECT_EQ(TextOf("digits[1]"), "0") << "passed: nothing left";
}

}  // namespace
}  // namespace qx::test
