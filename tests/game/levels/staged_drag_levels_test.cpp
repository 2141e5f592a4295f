// The staged drag scenes' own rules on tiny scenes: the lamp wiring, the lamp leaving its panel,
// the face's delayed completion test, the sun's exit count and the balloon bursting once.
#include <random>
#include <string>
#include <vector>

#include "game/interaction/draggable_item.h"
#include "game/levels/level2.h"
#include "game/levels/level27.h"
#include "game/levels/level4.h"
#include "game/levels/level40.h"
#include "game/levels/level8.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

class StagedDragLevelsTest : public LevelSceneTest {
 protected:
  // Builds the scene anew on each call, so every table row starts with all lamps off and the third
  // lamp back in its panel.
  void LoadLamps() {
    std::string objects;
    for (int i = 1; i <= 4; ++i)
      objects += R"({"name": "btn)" + std::to_string(i) + R"(", "image": {"sprite": "white"}, "button": {}},)";
    // The panel's size sets the limits for the third lamp: half of 960 by 380 is 480 across and
    // 190 up or down from the centre.
    objects += R"({"name": "panel", "size": [960, 380], "children": [
      {"name": "lamba1", "pos": [-300, 0], "image": {"sprite": "white"}},
      {"name": "lamba2", "pos": [0, 0], "image": {"sprite": "white"}},
      {"name": "lamba3", "pos": [300, 0], "image": {"sprite": "white"},
       "components": [{"type": "DraggableItem"}, {"type": "Level27_lamba3", "Level27": "level"}]}]})";
    LoadLevel(objects, R"({"type": "Level27", "btn1": "btn1", "btn2": "btn2", "btn3": "btn3", "btn4": "btn4",
      "btnOn": "tick", "btnOff": "cross", "lamba1": "lamba1", "lamba2": "lamba2", "lamba3": "lamba3",
      "lambaOn": "star", "lambaOff": "star_empty"})");
  }
  Level27* Lamps() { return engine->Find("level")->GetComponent<Level27>(); }
  // One digit per lamp, lamp 1 first, so "110" means that lamps 1 and 2 are lit and 3 is dark.
  std::string Lit() {
    std::string s;
    for (int i = 1; i <= 3; ++i) s += Lamps()->LampOn(i) ? '1' : '0';
    return s;
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off, so a product that falls a hair
  // under 27 still gives 27 frames for 0.45 s.
  void Wait(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
};

TEST_F(StagedDragLevelsTest, SwitchesToggleTheirLampsAsWired) {
  struct Case {
    std::vector<std::string> taps;
    std::string lit;  // lamps 1, 2, 3
  };
  // The rows fit one rule: btn1 flips lamp 1, btn2 flips 1 and 2, btn3 flips 2, btn4 flips all
  // three, and whenever all three would be lit the third goes dark. So btn4 gives 110 from dark,
  // and a second btn4 flips that to 001. From 011, btn1 would make 111 and gives 110 instead.
  const std::vector<Case> cases = {
      {{"btn1"}, "100"},
      {{"btn2"}, "110"},
      {{"btn3"}, "010"},
      {{"btn4"}, "110"},
      {{"btn4", "btn4"}, "001"},
      {{"btn4", "btn4", "btn1"}, "101"},
      {{"btn4", "btn4", "btn3"}, "011"},
      {{"btn4", "btn4", "btn3", "btn1"}, "110"},
      {{"btn4", "btn4", "btn2"}, "110"},
      {{"btn1", "btn1"}, "000"},
  };
  for (const Case& c : cases) {
    LoadLamps();
    // The click count is compared with its value before the taps, so clicks from earlier rows do
    // not matter. Each tap must add exactly one.
    const int clicksBefore = Clicks();
    std::string trace;
    for (auto& t : c.taps) {
      Press(t);
      trace += t + " ";
    }
    EXPECT_EQ(Lit(), c.lit) << trace;
    EXPECT_EQ(Clicks() - clicksBefore, int(c.taps.size())) << trace;
  }
}

TEST_F(StagedDragLevelsTest, NoSwitchSequenceLightsAllThreeOrPassesWhileTheLampStays) {
  LoadLamps();
  // The fixed seed makes the 600 presses the same on every run, so a failure can be repeated from
  // the click number in the message.
  std::mt19937 rng(7);
  for (int i = 0; i < 600; ++i) {
    Press("btn" + std::to_string(1 + rng() % 4));
    ASSERT_NE(Lit(), "111") << "after click " << i;
  }
  EXPECT_EQ(Markers(true), 0);
}

TEST_F(StagedDragLevelsTest, LampsOneAndTwoWithTheThirdMovedPassOnceAndLockTheSwitches) {
  LoadLamps();
  // The flag is set by hand to skip the flight; btn4 from dark then gives 110, the pattern that
  // passes once the third lamp has moved.
  Lamps()->lamba3Moved = true;
  Press("btn4");
  Frames(2);
  EXPECT_EQ(Markers(true), 1);
  EXPECT_FALSE(Key("btn1")->interactable);
  EXPECT_FALSE(Key("btn4")->interactable);
  Frames(5);
  EXPECT_EQ(Markers(true), 1);
}

TEST_F(StagedDragLevelsTest, ThirdLampPastHalfItsPanelFliesFurtherThatWay) {
  struct Case {
    Vec2 at, end;
  };
  // The limit itself, 480 or 190, already counts as past, and the lamp flies 500 units on along
  // one axis. In the corner row both limits are met, yet only x changes: 480 becomes 980 while y
  // stays 190.
  const std::vector<Case> cases = {
      {{480, 0}, {980, 0}},   {{-480, 0}, {-980, 0}},   {{0, 190}, {0, 690}},
      {{0, -190}, {0, -690}}, {{480, 190}, {980, 190}},  // x is tested first
  };
  for (const Case& c : cases) {
    LoadLamps();
    Object* lamp = engine->Find("lamba3");
    lamp->rect.anchoredPosition = c.at;
    Frames(1);
    EXPECT_TRUE(Lamps()->lamba3Moved);
    // Dragging has to be off during the flight, or a finger still on the lamp could fight the
    // movement.
    EXPECT_FALSE(lamp->GetComponent<DraggableItem>()->enabled());
    // The flight takes 500 / 150, about 3.33 s, so 3.5 s is enough for the lamp to have stopped at
    // its end point.
    Wait(3.5f);  // 500 units at 150 per second
    EXPECT_NEAR(lamp->rect.anchoredPosition.x, c.end.x, 0.5f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(lamp->rect.anchoredPosition.y, c.end.y, 0.5f) << c.at.x << "," << c.at.y;
  }
}

TEST_F(StagedDragLevelsTest, ThirdLampInsideItsPanelStays) {
  LoadLamps();
  Object* lamp = engine->Find("lamba3");
  // One unit inside both limits, the closest whole-number position that must still leave the lamp
  // alone and draggable.
  lamp->rect.anchoredPosition = {479, 189};
  Wait(1);
  EXPECT_FALSE(Lamps()->lamba3Moved);
  EXPECT_TRUE(lamp->GetComponent<DraggableItem>()->enabled());
}

class FaceTest : public StagedDragLevelsTest {
 protected:
  void SetUp() override {
    StagedDragLevelsTest::SetUp();
    LoadLevel(
        R"({"name": "kulak", "components": [{"type": "DraggableItem"}]},
                 {"name": "burun", "components": [{"type": "DraggableItem"}]},
                 {"name": "goz", "components": [{"type": "DraggableItem"}]})",
        R"({"type": "Level8", "correctPrefab": "CorrectMarker", "kulak": "kulak", "burun": "burun", "goz": "goz"})");
    face = Level8::instance(ctx()).Get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use `face`
    // without checking it again.
    ASSERT_NE(face, nullptr);
  }
  bool Draggable(const std::string& name) { return engine->Find(name)->GetComponent<DraggableItem>()->enabled(); }
  Level8* face = nullptr;
};

TEST_F(FaceTest, AllThreePartsInPlacePassHalfASecondLater) {
  face->SetKulakSnapped(true);
  face->SetGozSnapped(true);
  face->SetBurunSnapped(true);
  // The two waits bracket the half second: 27 frames are too early, and 6 more, 33 in all, are
  // past the 30th.
  Wait(0.45f);
  EXPECT_EQ(Markers(true), 0);
  Wait(0.1f);
  EXPECT_EQ(Markers(true), 1);
  EXPECT_FALSE(Draggable("kulak"));
  EXPECT_FALSE(Draggable("burun"));
  EXPECT_FALSE(Draggable("goz"));
}

TEST_F(FaceTest, PartPulledOffWithinHalfASecondCancels) {
  face->SetKulakSnapped(true);
  face->SetGozSnapped(true);
  face->SetBurunSnapped(true);
  Wait(0.2f);
  face->SetBurunSnapped(false);
  // The wait runs well beyond the moment when the first completion test was due, so a test that
  // ignored the removed part would show a marker here. Putting the part back must then start a new
  // delay that can pass.
  Wait(1);
  EXPECT_EQ(Markers(true), 0);
  EXPECT_TRUE(Draggable("kulak"));
  face->SetBurunSnapped(true);
  Wait(0.6f);
  EXPECT_EQ(Markers(true), 1);
}

TEST_F(FaceTest, RepeatedSnapsPassOnlyOnce) {
  face->SetKulakSnapped(true);
  face->SetGozSnapped(true);
  face->SetBurunSnapped(true);
  Wait(0.1f);
  // These repeats arrive while the completion test is still pending. If each started its own
  // delay, more than one marker would appear within the following second.
  face->SetGozSnapped(true);
  face->SetKulakSnapped(true);
  Wait(1);
  EXPECT_EQ(Markers(true), 1);
}

// Two candles and the firecracker wired to both, apart; the torch, far off, touches them by hand.
class CandlesTest : public StagedDragLevelsTest {
 protected:
  void SetUp() override {
    StagedDragLevelsTest::SetUp();
    // Each candle's burner lists its own flame, while the firecracker's lists both and sets
    // isEverything. The objects stand apart, so contacts come from Touch and not from their
    // positions.
    LoadLevel(
        R"({"name": "candle1", "pos": [-300, 0], "tag": "Enemy", "collider": {"isTrigger": true}, "components": [{"type": "Level2_Burner", "burnPoints": ["candle1/flame"]}],
                  "children": [{"name": "flame", "active": false}]},
                 {"name": "candle2", "pos": [-100, 0], "tag": "Enemy", "collider": {"isTrigger": true}, "components": [{"type": "Level2_Burner", "burnPoints": ["candle2/flame"]}],
                  "children": [{"name": "flame", "active": false}]},
                 {"name": "firecracker", "pos": [200, 0], "tag": "Enemy", "collider": {"isTrigger": true},
                  "components": [{"type": "Level2_Burner", "isEverything": true, "burnPoints": ["candle1/flame", "candle2/flame"]}]},
                 {"name": "torch", "pos": [0, 700], "tag": "Player", "collider": {"isTrigger": true}, "components": [{"type": "Level2_Mesale"}]})",
        R"({"type": "Level2"})");
  }
  // Stands in for one contact by calling both handlers, the burner's first and then the torch's,
  // and runs a frame so that the results can be read.
  void Touch(const std::string& burner) {
    Object* b = engine->Find(burner);
    Object* torch = engine->Find("torch");
    b->GetComponent<Level2_Burner>()->OnTriggerEnter2D(*torch->GetComponent<Collider2D>());
    torch->GetComponent<Level2_Mesale>()->OnTriggerEnter2D(*b->GetComponent<Collider2D>());
    Frames(1);
  }
  bool Lit(const std::string& candle) { return engine->Find(candle + "/flame")->activeSelf(); }
};

TEST_F(CandlesTest, EveryCandleLitByHandIsWrongAndTheyFlickerOut) {
  Touch("candle1");
  // Touching the same candle twice must not count as two candles, or the cross would already
  // appear here.
  Touch("candle1");
  EXPECT_EQ(Markers(false), 0) << "one candle is no answer yet";
  Touch("candle2");
  EXPECT_EQ(Markers(false), 1);
  EXPECT_TRUE(Lit("candle1"));
  Wait(1.1f);
  EXPECT_EQ(Markers(false), 0);
  EXPECT_FALSE(Lit("candle1"));
  EXPECT_FALSE(Lit("candle2"));
  // After the flames go out, one candle must again be too few; a count left over from the first go
  // would bring up the cross at once.
  Touch("candle2");
  EXPECT_EQ(Markers(false), 0) << "a new go starts from cold candles";
  Touch("firecracker");
  EXPECT_EQ(Markers(true), 1);
  Wait(3.1f);
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
}

TEST_F(CandlesTest, TheFirecrackerDuringTheCrossKeepsTheCandlesBurning) {
  Touch("candle1");
  Touch("candle2");
  Touch("firecracker");
  EXPECT_EQ(Markers(true), 1);
  // The same 1.1 s that puts the candles out in the test above. The correct answer given during
  // the cross must stop that from happening.
  Wait(1.1f);
  EXPECT_TRUE(Lit("candle1"));
  EXPECT_TRUE(Lit("candle2"));
  Touch("firecracker");
  EXPECT_EQ(Markers(true), 1) << "one tick";
}

TEST_F(StagedDragLevelsTest, FlowerOpensOnTheFourthExitCountedOverAllClouds) {
  LoadLevel(R"({"name": "flowerClose"}, {"name": "flowerOpen", "active": false},
               {"name": "cloud", "collider": {}},
               {"name": "sun", "collider": {"isTrigger": true},
                "components": [{"type": "Level4_Sun", "flowerClose": "flowerClose", "flowerOpen": "flowerOpen"}]})",
            R"({"type": "Level4"})");
  auto* sun = engine->Find("sun")->GetComponent<Level4_Sun>();
  auto* cloud = engine->Find("cloud")->GetComponent<Collider2D>();
  // The handler is called directly with a single cloud, so it is the number of exits that counts,
  // not the number of different clouds. Three leave the flower closed.
  for (int exit = 1; exit <= 3; ++exit) sun->OnTriggerExit2D(*cloud);  // the same cloud again counts too
  Frames(1);
  EXPECT_TRUE(engine->Find("flowerClose")->activeSelf());
  sun->OnTriggerExit2D(*cloud);
  // A fifth exit in the same frame as the fourth must not add a second marker.
  sun->OnTriggerExit2D(*cloud);
  Frames(1);
  EXPECT_FALSE(engine->Find("flowerClose")->activeSelf());
  EXPECT_TRUE(engine->Find("flowerOpen")->activeSelf());
  EXPECT_EQ(Markers(true), 1) << "a tick, not only the flower";
  // The next level opens about 3 s after the fourth exit: not yet after 2.8 s, but by 3.1 s.
  Wait(2.8f);
  EXPECT_NE(engine->ActiveSceneName(), "NextLevel");
  Wait(0.3f);
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
}

TEST_F(StagedDragLevelsTest, BalloonBurstsOnceWhateverTouchesIt) {
  LoadLevel(R"({"name": "boy", "image": {"sprite": "white"}, "children": [{"name": "fear"}]},
               {"name": "heart", "active": false},
               {"name": "balon", "image": {"sprite": "white"}})",
            R"({"type": "Level40", "boy": "boy", "smile": "star", "heart": "heart", "balon": "balon",
               "bomImage": "cross"})");
  auto* level = engine->Find("level")->GetComponent<Level40>();
  level->Bom();
  Wait(0.5f);
  // The second call comes half a second into the first burst, while its sequence is still running,
  // and must not start another.
  level->Bom();
  Wait(1);
  EXPECT_EQ(engine->Find("boy")->GetComponent<Image>()->sprite.name, "star");
  EXPECT_FALSE(engine->Find("fear")->activeSelf());
  Wait(2);
  EXPECT_EQ(Markers(true), 1);
  // A sequence started by the second call would run half a second behind the first, so this extra
  // second is long enough for its marker to show.
  Wait(1);
  EXPECT_EQ(Markers(true), 1);
}

}  // namespace
}  // namespace qx::test
