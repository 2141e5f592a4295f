/*
 * Writes small scene files into a temporary asset folder, loads them and checks which component
 * methods pointer input ends up calling. Press and Lift each feed one input change and run one
 * frame; the trigger under the pointer then calls the probe, which keeps the calls as strings in
 * order. The later tests use the same folder to check that image, text, raw image and button
 * fields are read from JSON, that bad values stop the build with an error that locates them, and
 * that an image can change sprite and size while running.
 */
#include "engine/ui/pointer_trigger.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/loader.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace qx::test {

/// Counts the calls that scene entries make.
class TriggerProbe : public Component {
 public:
  std::vector<std::string> calls;
  void Hit() { calls.push_back("hit"); }
  void Up() { calls.push_back("up"); }
  void Enter() { calls.push_back("enter"); }
  void Click() { calls.push_back("click"); }
  // A scene entry's "method" is matched against the names bound here; "Jump", which is not bound,
  // makes the scene fail to build in a test below.
  static void Bind(Binder& b) {
    b.Method("Hit", &TriggerProbe::Hit).Method("Up", &TriggerProbe::Up).Method("Enter", &TriggerProbe::Enter);
    b.Method("Click", &TriggerProbe::Click);
  }
};
QX_COMPONENT(TriggerProbe);

/// Takes over press and release like a draggable piece; the other entries stay the trigger's.
class HoldTrigger : public PointerTrigger {
 public:
  int presses = 0, releases = 0;
  // Neither override calls the base class, so a pointerDown entry on this component does not run
  // its target.
  void OnPointerDown(PointerEventData&) override { ++presses; }
  void OnPointerUp(PointerEventData&) override { ++releases; }
};
QX_COMPONENT(HoldTrigger);

namespace {

using Strings = std::vector<std::string>;
// The pads and pieces give no "pos", yet this point hits their 200 by 200 boxes, while {50, 50}
// falls outside them.
const Vec2 kPad{540, 960};

class TriggerSceneTest : public UiTest {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    UiTest::SetUp();
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the name, so TearDown has to remove the folder.
    dir = std::filesystem::temp_directory_path() / ("qx_ui_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    Write("sprites.json", R"({"apple": {}, "pear": {}})");
    e.context().assets().SetRoot(dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // next line loads it. An older file of that name is replaced, but the folder must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Looks the probe up again on each call, so a scene with a "Probe" object must be loaded first.
  TriggerProbe* Probe() { return e.Find("Probe")->GetComponent<TriggerProbe>(); }
};

TEST_F(TriggerSceneTest, SceneConfiguredEntriesRunOnTheirEvents) {
  // A method may be written bare, as "Hit", or with its class, as "TriggerProbe.Up".
  Write("scenes/T.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "TriggerProbe"}]},
    {"name": "Pad", "size": [200, 200], "image": {},
     "trigger": {"pointerDown": [{"target": "Probe", "method": "Hit"}],
                 "pointerUp": [{"target": "Probe", "method": "TriggerProbe.Up"}],
                 "pointerClick": [{"target": "Probe", "method": "Click"}]}}]})");
  ASSERT_TRUE(e.LoadSceneNow("T"));
  Press(0, kPad);
  EXPECT_EQ(Probe()->calls, Strings{"hit"});
  Lift(0);
  // Lifting over the pressed pad gives the release first and then the click.
  EXPECT_EQ(Probe()->calls, (Strings{"hit", "up", "click"}));
  // A press and release off the pad must add nothing to the three calls.
  Press(0, {50, 50});
  Lift(0);
  EXPECT_EQ(Probe()->calls.size(), 3u);
}

TEST_F(TriggerSceneTest, SubclassTakesOverPressAndReleaseWhileOtherEntriesKeepWorking) {
  // The pointerDown entry would record "hit" if the base handler still ran; pointerEnter is not
  // overridden, so its entry does run.
  Write("scenes/T.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "TriggerProbe"}]},
    {"name": "Piece", "size": [200, 200], "image": {},
     "components": [{"type": "HoldTrigger",
                     "pointerDown": [{"target": "Probe", "method": "Hit"}],
                     "pointerEnter": [{"target": "Probe", "method": "Enter"}]}]}]})");
  ASSERT_TRUE(e.LoadSceneNow("T"));
  auto* piece = e.Find("Piece")->GetComponent<HoldTrigger>();
  Press(0, kPad);
  Lift(0);
  EXPECT_EQ(piece->presses, 1);
  EXPECT_EQ(piece->releases, 1);
  EXPECT_EQ(Probe()->calls, Strings{"enter"});
  piece->SetEnabled(false);  // a disabled piece receives nothing
  Press(0, kPad);
  Lift(0);
  EXPECT_EQ(piece->presses, 1);
}

TEST_F(TriggerSceneTest, BadTriggerEntryNamesFileObjectAndField) {
  Write("scenes/T.json", R"({"objects": [
    {"name": "Probe", "components": [{"type": "TriggerProbe"}]},
    {"name": "Pad", "image": {}, "trigger": {"pointerDown": [{"target": "Probe", "method": "Jump"}]}}]})");
  std::string error;
  EXPECT_EQ(SceneBuilder::BuildScene(e.context().assets(), "T", error), nullptr);
  // The scene uses the short key "trigger", but the error names the component class and its field.
  EXPECT_NE(error.find("T.json"), std::string::npos) << error;
  EXPECT_NE(error.find("Pad"), std::string::npos) << error;
  EXPECT_NE(error.find("PointerTrigger.pointerDown"), std::string::npos) << error;
  EXPECT_NE(error.find("Jump"), std::string::npos) << error;
}

TEST_F(TriggerSceneTest, UiFieldsBindFromTheSceneFile) {
  Write("scenes/T.json", R"({"objects": [
    {"name": "Pic", "image": {"sprite": "apple", "color": "#ff000080", "type": "Filled", "fillMethod": "Radial360",
                              "fillAmount": 0.25, "preserveAspect": true, "raycastTarget": false}},
    {"name": "Label", "text": {"text": "Hi 🍎", "font": "bold", "fontSize": 72, "alignment": "LowerRight",
                               "wrap": false, "raycastTarget": true}},
    {"name": "Sky", "rawImage": {"texture": "pear", "uvRect": [0.5, 0, 1, 1]}},
    {"name": "Go", "image": {}, "button": {"interactable": false, "disabledColor": [0.5, 0.5, 0.5, 0.25]}}]})");
  ASSERT_TRUE(e.LoadSceneNow("T"));
  auto* img = e.Find("Pic")->GetComponent<Image>();
  EXPECT_EQ(img->sprite.name, "apple");
  // The last two hex digits are alpha: 80 is 128, so alpha is 128 / 255, about 0.502.
  EXPECT_EQ(img->color, (Color{1, 0, 0, 128 / 255.f}));
  EXPECT_EQ(img->type, ImageType::Filled);
  EXPECT_EQ(img->fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(img->FillAmount(), 0.25f);
  EXPECT_TRUE(img->preserveAspect);
  EXPECT_FALSE(img->raycastTarget);
  auto* text = e.Find("Label")->GetComponent<Text>();
  EXPECT_EQ(text->text, "Hi 🍎");
  EXPECT_EQ(text->font, FontStyle::Bold);
  EXPECT_EQ(text->fontSize, 72);
  EXPECT_EQ(text->alignment, TextAnchor::LowerRight);
  // LowerRight splits into one value per axis: 2 for right and 2 for lower.
  EXPECT_EQ(text->HorizontalAlign(), 2);
  EXPECT_EQ(text->VerticalAlign(), 2);
  EXPECT_FALSE(text->wrap);
  EXPECT_TRUE(text->raycastTarget);
  auto* sky = e.Find("Sky")->GetComponent<RawImage>();
  EXPECT_EQ(sky->texture.name, "pear");
  EXPECT_FLOAT_EQ(sky->uvRect.x, 0.5f);
  auto* go = e.Find("Go")->GetComponent<Button>();
  EXPECT_FALSE(go->IsInteractable());
  // The image sets no colour of its own, so what it draws with is the button's disabled colour
  // alone.
  EXPECT_EQ(go->object().GetComponent<Image>()->DrawColor(), (Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

// One faulty scene object and a piece of text its error must contain.
struct BadField {
  const char* object;
  const char* expect;
};

TEST_F(TriggerSceneTest, BadUiFieldValuesAreClearErrors) {
  // "MiddleCenter" and "bold" do not occur in the input: they are valid values that the error has
  // to offer. The last case shows that the number 1 is not taken for true.
  const BadField cases[] = {
      {R"({"name": "P", "image": {"sprite": "banana"}})", "unknown sprite \"banana\""},
      {R"({"name": "P", "text": {"alignment": "Middle"}})", "MiddleCenter"},
      {R"({"name": "P", "text": {"font": "italic"}})", "bold"},
      {R"({"name": "P", "rawImage": {"uvRect": [0, 0, 1]}})", "[x, y, w, h]"},
      {R"({"name": "P", "button": {"interactable": 1}})", "Button.interactable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    Write("scenes/T.json", std::string(R"({"objects": [)") + c.object + "]}");
    std::string error;
    EXPECT_EQ(SceneBuilder::BuildScene(e.context().assets(), "T", error), nullptr);
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    // The quotes are part of the search, so a P elsewhere in the message does not count as the
    // object's name.
    EXPECT_NE(error.find("\"P\""), std::string::npos) << error;
  }
}

TEST_F(TriggerSceneTest, SpriteSwapAndNativeSize) {
  Object* o = Box("Pic", kPad, {10, 10});
  auto* img = o->AddComponent<Image>();
  img->SetNativeSize();  // no sprite: nothing to size from
  EXPECT_EQ(o->Size(), (Vec2{10, 10}));
  img->SetSprite("apple");
  EXPECT_EQ(img->sprite.name, "apple");
  // Sizes come from this callback; for a name it does not know it returns an empty Vec2, which
  // SetNativeSize must not apply.
  e.SetSpriteSizes([](const std::string& s) { return s == "apple" ? Vec2{64, 48} : Vec2{}; });
  img->SetNativeSize();
  EXPECT_EQ(o->Size(), (Vec2{64, 48}));
  img->SetSprite("pear");
  img->SetNativeSize();  // the renderer does not know it: the size stays
  EXPECT_EQ(o->Size(), (Vec2{64, 48}));
  e.SetSpriteSizes(nullptr);

  std::vector<std::string> errors;
  // The sink holds a reference to the local errors, so it is removed again before the test ends.
  int sink = Log::AddSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  // Quiet covers just the expected error; the sink still receives it, as the count of one shows.
  Log::SetQuiet(true);
  img->SetSprite("banana");
  Log::SetQuiet(false);
  Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("banana"), std::string::npos);
  EXPECT_NE(errors[0].find("Pic"), std::string::npos);
}

}  // namespace
}  // namespace qx::test
