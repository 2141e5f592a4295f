// The desktop stand-ins that show themselves: digits stay free for typing, a pinned finger is
// reported where it rests (for its dot), and the wheel pinches beside a held mouse finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/canvas.h"
#include "engine/core/context.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/text_raster.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/sdl_events.h"

namespace qx {
namespace {

using test::Key;
using test::Wheel;

// SDL_Event is a union, so the position has to go into the member that matches the type: motion
// for a move, button for a press or release. The rest stays zero.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// The window is half the canvas on each axis, so window pixel (270, 480) is canvas point (540,
// 960). The mapper keeps a reference to input, which is why input is declared first and destroyed
// last.
class DesktopStandIns : public ::testing::Test {
 protected:
  DesktopStandIns() { mapper.SetWindowSize(540, 960); }
  void Send(const SDL_Event& e) { mapper.HandleEvent(e); }
  // Starts a new frame and then applies what is pending. Tests that call mapper.Update() on its
  // own apply the events they sent without starting another frame.
  void Step() {
    input.BeginFrame();
    mapper.BeginFrame();
    mapper.Update();
  }
  Input input;
  SdlInput mapper{input};
};

TEST_F(DesktopStandIns, DigitKeysTypeAndPinNoFinger) {
  // The SDL codes for the digits follow each other, so this loop presses ten different keys, the
  // count expected in keysDown below.
  for (SDL_Keycode k = SDLK_0; k <= SDLK_9; ++k) Send(Key(SDL_KEYDOWN, k));
  mapper.Update();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.keysDown.size(), 10u);
  EXPECT_TRUE(mapper.StandInFingers().empty());
}

TEST_F(DesktopStandIns, APinnedFingerIsReportedWhereItRests) {
  Send(Mouse(SDL_MOUSEMOTION, 270, 480));
  Send(Key(SDL_KEYDOWN, SDLK_SPACE));
  // The pointer leaves for the corner after the pin. A finger that followed the mouse would now be
  // at (0, 0) instead of (540, 960).
  Send(Mouse(SDL_MOUSEMOTION, 0, 0));
  mapper.Update();
  ASSERT_EQ(mapper.StandInFingers().size(), 1u);
  EXPECT_EQ(mapper.StandInFingers()[0], Vec2(540, 960));
  Step();
  Send(Key(SDL_KEYUP, SDLK_SPACE));
  mapper.Update();
  EXPECT_TRUE(mapper.StandInFingers().empty());
}

TEST_F(DesktopStandIns, TheWheelPinchesWithTheMouseFingerAsOneOfTwo) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 480));  // canvas (200, 960)
  mapper.Update();
  Step();
  // A notch of -1 brings the fingers together, so start - end comes out positive, by one
  // kPinchNotch.
  Send(Wheel(-1));
  mapper.Update();
  ASSERT_EQ(input.touchCount(), 2) << "the drag and the pinch share one finger";
  float start = Vec2::Distance(input.touches[0].position, input.touches[1].position);
  // The pinch is spread over frames. Twenty steps let it run to its end before the distance is
  // measured again.
  for (int i = 0; i < 20; ++i) Step();
  ASSERT_EQ(input.touchCount(), 2) << "the partner stays while the mouse holds";
  float end = Vec2::Distance(input.touches[0].position, input.touches[1].position);
  EXPECT_NEAR(start - end, SdlInput::kPinchNotch, 0.5f);
  // The mouse finger moves by (50, -80) window pixels, (100, -160) on the canvas. The distance can
  // stay the same only if the partner moves along with it.
  Send(Mouse(SDL_MOUSEMOTION, 150, 400));
  mapper.Update();
  Step();
  EXPECT_NEAR(Vec2::Distance(input.touches[0].position, input.touches[1].position), end, 0.5f)
      << "it follows the mouse";
  Send(Mouse(SDL_MOUSEBUTTONUP, 150, 400));
  mapper.Update();
  // Lifted fingers may still be listed in the frame that ends them, so a few frames pass before
  // none are expected.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(HelpOverlay, ListsEveryControlOnKeyCapsInsideItsCard) {
  Context game;
  HelpOverlay help(game);
  std::vector<std::string> keys;
  // The overlay has not been opened here, so the texts come from a closed panel. The parent's name
  // separates the key caps from the other texts on the card.
  for (auto* t : help.panel().GetComponentsInChildren<Text>(true))
    if (t->gameObject()->Parent()->name == "key") keys.push_back(t->text);
  // Stops on a different count, because the loop below uses one index for both lists. It also
  // makes the order on the card part of the check.
  ASSERT_EQ(keys.size(), DesktopControls().size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], DesktopControls()[i].keys);
  EXPECT_EQ(DesktopControlsText().find("Hold 1"), std::string::npos) << "digits are not pin keys";
}

TEST(HelpOverlay, SpeaksTheWordsItIsGivenEachTimeItOpens) {
  Context game;
  HelpOverlay help(game);
  // Translates two keys and hands back the English for the rest, which is how "Left mouse button"
  // can still be found below.
  SetHelpWords(game, [](const std::string& key, const std::string& english) {
    return key == "help_title" ? std::string("Masaüstü kontrolleri") : key == "help_shake_action" ? "salla" : english;
  });
  // Collects the texts anew on each call, since opening the panel builds it again and texts
  // gathered earlier would be out of date.
  auto texts = [&] {
    std::vector<std::string> out;
    for (auto* t : help.panel().GetComponentsInChildren<Text>(true)) out.push_back(t->text);
    return out;
  };
  auto has = [&](const std::string& w) {
    auto all = texts();
    return std::find(all.begin(), all.end(), w) != all.end();
  };
  EXPECT_FALSE(has("Masaüstü kontrolleri")) << "built before the words were given";
  help.Toggle();  // opens: built in the words of the moment
  EXPECT_TRUE(has("Masaüstü kontrolleri"));
  EXPECT_TRUE(has("salla"));
  EXPECT_TRUE(has("Left mouse button")) << "a word without a translation stays English";
  // A null function takes the translation away, so HelpWord answers with the English it is passed.
  SetHelpWords(game, nullptr);
  EXPECT_EQ(HelpWord(game, "help_chip", "F1: controls"), "F1: controls");
}

// The chip's words in any language stay inside its pill, clear of its round ends.
TEST(ControlsChip, FitsItsWordsInEveryLanguage) {
  // The shortest word tests the least width of 200, the longest makes the chip grow with its text.
  const char* words[] = {"F1", "F1: controls", "F1: kontroller", "F1: Steuerungstasten anzeigen"};
  Context game;
  for (const char* w : words) {
    SCOPED_TRACE(w);
    SetHelpWords(game,
                 [w](const std::string& key, const std::string& english) { return key == "help_chip" ? w : english; });
    TextStyle style;
    style.font = TextFont::Bold;
    style.size = 26;
    TextMetrics m;
    std::string error;
    ASSERT_TRUE(TextRaster::Measure(w, style, m, error)) << error;
    const Rect chip = ControlsChipRect(game);
    // The spare width counts both sides together: a chip 60 high needs at least 30 units more than
    // its text.
    EXPECT_GE(chip.w - float(m.width), chip.h / 2) << "the words reach into the round ends";
    EXPECT_GE(chip.w, 200.0f) << "a short word still gets the whole chip";
  }
}

// The chip hides whenever anything the player can touch lies under it, however small, and shows
// over what takes no touches.
TEST(ControlsChip, HidesOverAnythingTouchable) {
  Context words;
  const Rect chip = ControlsChipRect(words);
  // Most cases are placed relative to the chip's own rectangle, so they keep their meaning if the
  // chip is moved or resized.
  const Vec2 mid{chip.x + chip.w / 2, chip.y + chip.h / 2};
  struct Case {
    const char* what;
    Vec2 centre, size;  // canvas units
    bool touchable, shown, clear;
  };
  const Case cases[] = {
      {"nothing near it", {540, 960}, {200, 200}, true, true, true},
      {"a button over its left end", {chip.x, mid.y}, {80, 80}, true, true, false},
      {"a card under all of it", {300, 300}, {600, 600}, true, true, false},
      {"a small button between its corners", {chip.x + chip.w * 0.3f, mid.y}, {36, 30}, true, true, false},
      {"a button just above it", {mid.x, chip.y + chip.h + 40}, {200, 60}, true, true, true},
      {"a picture that takes no touches", mid, {400, 120}, false, true, true},
      {"a hidden button", mid, {400, 120}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has an engine of its own, so no object from an earlier case can lie under the
    // chip.
    Engine engine;
    engine.ResetScene();
    Object* o = engine.CreateObject("under");
    // The anchored position counts from the middle of the canvas, so half the canvas size is taken
    // off: an object centred on the canvas gets (0, 0).
    o->rect.anchoredPosition = c.centre - kCanvasSize * 0.5f;
    o->rect.sizeDelta = c.size;
    auto* img = o->AddComponent<Image>();
    img->sprite = SpriteRef{"white"};
    img->raycastTarget = c.touchable;
    o->SetActive(c.shown);
    EXPECT_EQ(ControlsChipClear(engine), c.clear);
  }
}

}  // namespace
}  // namespace qx
