/*
 * Checks key-frame animation at three levels: posing an object at a given time, playing states
 * through engine frames, and reading states from JSON with useful errors. Parse runs the real
 * field codec against a stub context, and the fixture gives the resulting states to an Animator
 * beside an Image. Sample poses an object directly, without Play or frames, while the playback
 * tests call Play and then step the engine by 1/60 s. Expected values follow from the key times
 * and the ease curve of each segment.
 */
#include "engine/tween/animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace qx {
namespace {

// Reads scene-file text the way the loader does, with every sprite but "ghost" known.
class FakeContext : public BindContext {
 public:
  // One name has to be missing so that the unknown-sprite error can be provoked.
  bool HasSprite(const std::string& n) const override { return n != "ghost"; }
  bool HasSound(const std::string&) const override { return true; }
  bool HasTemplate(const std::string&) const override { return true; }
  // Deferred work runs at once, since no later loading phase exists here that would pick it up.
  void Defer(std::function<void()> fn) override { fn(); }
  Object* ResolveObject(const std::string&) const override { return nullptr; }
};

// The file, object path and field set on the context are where error messages get their location;
// the format tests look for "Test.json" and "Animator.states.A" in them. A BindError passes
// through to the caller.
AnimationStates Parse(const std::string& text) {
  FakeContext ctx;
  ctx.file = "Test.json";
  ctx.objectPath = "thing";
  ctx.field = "Animator.states";
  AnimationStates out;
  FieldCodec<AnimationStates>::Read(Json::parse(text), out, ctx);
  return out;
}

// Gives the message of the BindError, or an empty string when the text was read. An empty result
// fails the searches made by the caller, so a bad text that is accepted does not go unnoticed.
// Other exceptions are not caught.
std::string ParseError(const std::string& text) {
  try {
    Parse(text);
  } catch (const BindError& e) {
    return e.what();
  }
  return "";
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.ResetScene();
    thing = e.CreateObject("thing");
    image = thing->AddComponent<Image>();
    anim = thing->AddComponent<Animator>();
    // The states set different properties on purpose of the tests below: Grow has no rotation or
    // colour, Fade has no scale or rotation, Blink has sprites alone. Adding a property to one of
    // them can break the check that unset properties are left alone.
    anim->states = Parse(R"({
      "Grow":  {"keys": [{"t": 0, "scale": [1, 1], "pos": [0, 0]},
                         {"t": 1, "scale": [2, 2], "pos": [100, -50], "ease": "InQuad"}]},
      "Blink": {"keys": [{"t": 0, "sprite": "star"}, {"t": 0.5, "sprite": "star_empty"}, {"t": 0.75, "sprite": "star"}]},
      "Spin":  {"loop": true, "keys": [{"t": 0, "rot": 0}, {"t": 1, "rot": 360}]},
      "Fade":  {"ease": "OutQuad", "keys": [{"t": 0, "color": "#ff0000", "alpha": 1}, {"t": 2, "alpha": 0}]}
    })");
    // The Animator's first frame passes here with no default state set, so the tests count time
    // from their own Play.
    e.Frame(1 / 60.f);
  }
  // Whole frames of 1/60 s; the frame Play was called in shows time 0.
  void Run(float seconds) {
    // Adding a half before the cast rounds to the nearest frame: 1.25 s gives int(75.5) = 75
    // frames. Plain truncation could lose a frame when the product falls just under a whole
    // number.
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) e.Frame(1 / 60.f);
  }

  Engine e;
  Object* thing = nullptr;
  Image* image = nullptr;
  Animator* anim = nullptr;
};

TEST(AnimatorSample, KeyFramesFollowTheEaseOfTheLaterKey) {
  Engine e;
  e.ResetScene();
  Object* o = e.CreateObject("o");
  auto* g = o->AddComponent<Image>();
  AnimationStates states = Parse(R"({"S": {"ease": "OutQuad", "keys": [
      {"t": 0, "pos": [0, 0], "rot": 0, "color": "#000000"},
      {"t": 1, "pos": [100, 0], "ease": "Linear"},
      {"t": 2, "pos": [100, 200], "rot": 90, "color": "#ffffff"}]}})");
  // Worked for t 0.5: pos is half of its linear segment, x 50. Rotation has no key at t 1, so it
  // is a quarter through its own span 0..2; OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and 90 times
  // that is 39.375. Grey is the same 0.4375, from black to white. Times -1 and 5 hold the first
  // and the last key.
  struct Case {
    float t;
    Vec2 pos;
    float rot;
    float grey;
  };
  // pos: linear to t 1, then OutQuad; rot and colour span 0..2 with the state's OutQuad.
  const Case cases[] = {{-1, {0, 0}, 0, 0},          {0.5f, {50, 0}, 39.375f, 0.4375f},
                        {1, {100, 0}, 67.5f, 0.75f}, {1.5f, {100, 150}, 84.375f, 0.9375f},
                        {2, {100, 200}, 90, 1},      {5, {100, 200}, 90, 1}};
  for (auto& c : cases) {
    // Writes straight to the object, so the cases need no order and no frames between them.
    Animator::Sample(states["S"], c.t, *o);
    EXPECT_NEAR(o->rect.anchoredPosition.x, c.pos.x, 1e-3) << "t " << c.t;
    EXPECT_NEAR(o->rect.anchoredPosition.y, c.pos.y, 1e-3) << "t " << c.t;
    EXPECT_NEAR(o->localRotation, c.rot, 1e-3) << "t " << c.t;
    EXPECT_NEAR(g->color.r, c.grey, 1e-3) << "t " << c.t;
  }
}

TEST_F(AnimatorTest, PlayShowsTheFirstFrameAtOnceAndAOneShotKeepsItsLastFrame) {
  // A scale that no key holds, so the next check can pass only if Play itself applies the key at
  // time 0 instead of leaving it to the next frame.
  thing->localScale = {5, 5};
  anim->Play("Grow");
  EXPECT_EQ(thing->localScale, Vec2(1, 1));
  EXPECT_TRUE(anim->IsPlaying());
  Run(0.5f);
  EXPECT_NEAR(thing->localScale.x, 1.25f, 1e-3);  // InQuad at half time
  // 1.5 s in all, past the last key at 1 s. The state ends on that key's exact values, hence the
  // equality checks instead of tolerances.
  Run(1);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(thing->localScale, Vec2(2, 2));
  EXPECT_EQ(thing->rect.anchoredPosition, Vec2(100, -50));
  // The name outlives the playing: IsPlaying tells whether a state runs, CurrentState which one
  // was played last.
  EXPECT_EQ(anim->CurrentState(), "Grow");
}

TEST_F(AnimatorTest, PropertiesNoKeySetsAreLeftAlone) {
  thing->localRotation = 30;
  // Green with no red, so red reading 1 later can only have come from Fade's colour key.
  image->color = {0, 1, 0, 1};
  anim->Play("Grow");
  Run(1.1f);
  EXPECT_EQ(thing->localRotation, 30);
  EXPECT_EQ(image->color, (Color{0, 1, 0, 1}));
  anim->Play("Fade");  // colour and alpha only
  Run(1);
  // Still the last scale of Grow, since Fade has no scale keys.
  EXPECT_EQ(thing->localScale, Vec2(2, 2));
  // Fade lasts 2 s, so 1 s is half time: OutQuad gives 0.75, and alpha going from 1 to 0 has 0.25
  // left.
  EXPECT_NEAR(image->color.a, 0.25f, 1e-3);  // OutQuad at half time
  // Colour has a single key, at time 0, which holds for the rest of the state.
  EXPECT_NEAR(image->color.r, 1, 1e-6);
}

TEST_F(AnimatorTest, AlphaFadesTheCanvasGroupOfAnObjectThatHasOne) {
  auto* group = thing->AddComponent<CanvasGroup>();
  image->color = {0.5f, 0.5f, 0.5f, 1};
  // Time 2 is the end of Fade, where alpha is 0. The image keeps alpha 1, so the object is not
  // faded twice, once by its image and once by its group.
  Animator::Sample(anim->states["Fade"], 2, *thing);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1})) << "the colour track still sets the image, the alpha goes to the group";
}

// Names cannot be blended, so a sprite holds until the next key and changes exactly at that key's
// time: 0.49 still shows the first, 0.5 the second. Past the end the last one stays.
TEST_F(AnimatorTest, SpritesStepAtTheirKeyTimes) {
  struct Case {
    float t;
    const char* sprite;
  };
  const Case cases[] = {{0, "star"},           {0.49f, "star"}, {0.5f, "star_empty"},
                        {0.74f, "star_empty"}, {0.75f, "star"}, {3, "star"}};
  AnimationState& blink = anim->states["Blink"];
  for (auto& c : cases) {
    Animator::Sample(blink, c.t, *thing);
    EXPECT_EQ(image->sprite.name, c.sprite) << "t " << c.t;
  }
}

TEST_F(AnimatorTest, ALoopingStateStartsAgainAfterItsLastKey) {
  anim->Play("Spin");
  Run(1.25f);
  EXPECT_TRUE(anim->IsPlaying());
  // 1.25 s in a loop of 1 s wraps to 0.25 s, so StateTime is the time within the current pass and
  // not the time since Play.
  EXPECT_NEAR(anim->StateTime(), 0.25f, 1e-3);
  // A quarter of 360 is 90, so a state that names no ease runs linearly; OutQuad would stand at
  // 157.5 here.
  EXPECT_NEAR(thing->localRotation, 90, 0.1);
  // Two whole turns later the angle is the same; an angle that kept adding up would read 810.
  Run(2);
  EXPECT_NEAR(thing->localRotation, 90, 0.1);
}

TEST_F(AnimatorTest, PlayAgainRestartsFromTheBeginning) {
  anim->Play("Grow");
  Run(0.75f);
  // Playing the state that is already running is a restart and not ignored. Both checks follow
  // without a frame in between, so the reset happens inside Play.
  anim->Play("Grow");
  EXPECT_EQ(thing->localScale, Vec2(1, 1));
  EXPECT_EQ(anim->StateTime(), 0);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedOnceAndIgnored) {
  std::vector<std::string> lines;
  // The sink writes into a local vector by reference, so it has to be removed before the test
  // ends. It is removed ahead of the ASSERT, which would return early and leave it registered.
  int sink = Log::AddSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
  anim->Play("Spin");
  anim->Play("Dance");
  anim->Play("Dance");
  Log::RemoveSink(sink);
  // Two calls with the same unknown name give one line. This must be an ASSERT because the next
  // lines index the vector.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Dance\""), std::string::npos);
  EXPECT_NE(lines[0].find("thing"), std::string::npos);
  EXPECT_EQ(anim->CurrentState(), "Spin");
  EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(AnimatorTest, DeactivatingTheObjectStopsTheStateWhereItIs) {
  anim->Play("Spin");
  Run(0.25f);
  // Stopping happens inside SetActive, before a frame runs, and leaves the pose as it was.
  thing->SetActive(false);
  EXPECT_FALSE(anim->IsPlaying());
  float rot = thing->localRotation;
  Run(0.5f);
  thing->SetActive(true);
  Run(0.5f);
  // Activating the object again does not resume the state: half a second more would have turned it
  // by half a circle.
  EXPECT_EQ(thing->localRotation, rot);
  EXPECT_EQ(anim->CurrentState(), "Spin");
}

TEST_F(AnimatorTest, ADestroyedObjectStopsItsState) {
  anim->Play("Spin");
  // A weak handle can be asked after the Animator is gone, where the plain pointer could not be
  // used.
  Weak<Animator> weak(anim);
  e.Destroy(thing);
  Run(0.5f);  // frames after the destroy must not touch the freed object
  EXPECT_FALSE(weak);
}

TEST_F(AnimatorTest, TheDefaultStatePlaysOnTheFirstFrame) {
  Object* other = e.CreateObject("other");
  auto* a = other->AddComponent<Animator>();
  a->states = anim->states;
  // Set before the object's first frame, and nothing here calls Play; the state has to start by
  // itself.
  a->defaultState = "Spin";
  Run(0.5f);
  EXPECT_EQ(a->CurrentState(), "Spin");
  EXPECT_TRUE(a->IsPlaying());
}

TEST(AnimatorFormat, KeysAreSortedAndBadStatesNameTheirField) {
  AnimationStates s = Parse(R"({"A": {"keys": [{"t": 1, "rot": 10}, {"t": 0, "rot": 0}]}})");
  // The keys are written with t 1 first. After reading they stand in time order, and the duration
  // is the time of the last one.
  ASSERT_EQ(s["A"].keys.size(), 2u);
  EXPECT_EQ(s["A"].keys[0].t, 0);
  EXPECT_EQ(s["A"].Duration(), 1);
  struct Bad {
    const char* text;
    // A part of the message. Where the fault lies in one key, the path goes down to the key's
    // index and property, as in "A.keys[0].pos".
    const char* mustContain;
  };
  const Bad cases[] = {
      {R"({"A": {"keys": []}})", "Animator.states.A.keys"},
      {R"({"A": {"loop": true}})", "needs \"keys\""},
      {R"({"A": {"keys": [{"t": -1}]}})", "Animator.states.A.keys[0].t"},
      {R"({"A": {"keys": [{"t": 0, "size": [1, 1]}]}})", "unknown key property"},
      {R"({"A": {"keys": [{"t": 0, "sprite": "ghost"}]}})", "unknown sprite \"ghost\""},
      {R"({"A": {"ease": "Wobbly", "keys": [{"t": 0}]}})", "unknown ease"},
      {R"({"A": {"keys": [{"t": 0, "pos": 3}]}})", "A.keys[0].pos"},
      {R"(["A"])", "object of named states"},
  };
  for (auto& c : cases) {
    std::string err = ParseError(c.text);
    EXPECT_NE(err.find(c.mustContain), std::string::npos) << c.text << " -> " << err;
    EXPECT_NE(err.find("Test.json"), std::string::npos) << err;
  }
}

TEST(AnimatorFormat, TheAnimatorShorthandBindsFromASceneFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("qx_animator_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "sprites.json") << R"({"star": {}})";
  std::ofstream(dir / "scenes" / "Anim.json") << R"({"objects": [{"name": "star", "image": {"sprite": "star"},
      "animator": {"defaultState": "Pulse", "states": {"Pulse": {"loop": true, "ease": "InOutSine",
        "keys": [{"t": 0, "scale": [1, 1]}, {"t": 0.5, "scale": [1.2, 1.2]}, {"t": 1, "scale": [1, 1]}]}}}}]})";
  {
    // The enclosing block destroys the engine before the folder it was opened on is removed.
    Engine e(dir.string());
    ASSERT_TRUE(e.LoadSceneNow("Anim"));
    auto* a = e.Find("star")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 15; ++i) e.Frame(1 / 60.f);
    EXPECT_EQ(a->CurrentState(), "Pulse");
    // 15 frames are 0.25 s, midway between the keys at 0 and 0.5. InOutSine gives 0.5 there, so
    // the scale is 1 + 0.2 * 0.5 = 1.1.
    EXPECT_NEAR(e.Find("star")->localScale.x, 1.1f, 0.01f);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qx
