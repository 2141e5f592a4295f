/*
 * Feeds made-up SDL events to an SdlInput and checks what it writes into the Input it was built
 * on. Events go in through Send, Read lets the mapper settle the frame, the assertions look at
 * Input, and Next opens the following frame. That order matters: phases such as Began and Ended
 * belong to one frame, so a test that leaves out Next or Read sees a stale state. Window pixels
 * count down from the top left, while the touch positions expected here are canvas units counted
 * up from the bottom left.
 */
#include "engine/platform/sdl_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/sdl_events.h"

namespace qx {
namespace {

using test::Key;
using test::Wheel;

// Coordinates are window pixels. The default `which` stands for an ordinary mouse; pass
// SDL_TOUCH_MOUSEID to imitate the mouse events SDL makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseMove(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 with y downwards, not as pixels.
// The default device only has to differ from SDL_MOUSE_TOUCHID, which marks touches SDL makes out
// of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Feeds events the way the desktop loop does: a frame's events, the stand-ins' update, the frame
// reads Input, then the next frame's feed starts clean.
class SdlInputTest : public ::testing::Test {
 protected:
  // Half the 1080 x 1920 canvas, so one window pixel is two canvas units: window (x, y) becomes
  // (2x, 2 * (960 - y)). The positions expected below rest on this size.
  SdlInputTest() { mapper.SetWindowSize(540, 960); }
  void Send(const SDL_Event& e) { mapper.HandleEvent(e); }
  void Press(SDL_Keycode sym) { Send(Key(SDL_KEYDOWN, sym)); }
  void Release(SDL_Keycode sym) { Send(Key(SDL_KEYUP, sym)); }
  // The frame reads Input after its events and the stand-ins' update.
  void Read() { mapper.Update(); }
  // The next frame's feed starts clean.
  void Next() {
    // Both halves start the new frame here, but Update is left to Read, so that a test can send
    // events between the two.
    input.BeginFrame();
    mapper.BeginFrame();
  }
  // A frame without events.
  void Step() {
    Next();
    Read();
  }
  // Length of the acceleration over all three axes; a device at rest gives 1, whichever way it is
  // turned.
  float Magnitude() const {
    return std::sqrt(input.acceleration.x * input.acceleration.x + input.acceleration.y * input.acceleration.y +
                     input.accelerationZ * input.accelerationZ);
  }

  Input input;
  // Declared after input because members are constructed in declaration order and the mapper is
  // built on it.
  SdlInput mapper{input};
};

TEST_F(SdlInputTest, LeftMouseIsFingerZeroInCanvasUnits) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480));
  Read();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.touches[0].position, Vec2(540, 960));
  EXPECT_TRUE(input.mouseDown);
  Next();
  // The bottom left corner of the window is the canvas origin: 2 * (960 - 960) = 0.
  Send(MouseMove(0, 960));
  Read();
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.touches[0].position, Vec2(0, 0));
  EXPECT_EQ(input.mousePosition, Vec2(0, 0));
  Next();
  Send(MouseButton(SDL_MOUSEBUTTONUP, 540, 0));
  Read();
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches[0].position, Vec2(1080, 1920));
  EXPECT_TRUE(input.mouseUp);
}

TEST_F(SdlInputTest, AClickWithinOneFrameIsAPressThenARelease) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 100, 100));
  Read();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
  // The release has already been sent but is held back a frame, so that a game reading once per
  // frame sees the press first.
  EXPECT_FALSE(input.mouseUp);
  Next();
  Read();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.mouseUp);
  Next();
  Read();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, SdlsMouseCopiesOfTouchesAreIgnored) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID));
  Read();
  EXPECT_EQ(input.touchCount(), 0);
  SDL_Event copy = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  Send(copy);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, PinnedKeysAddFingersWhereTheMouseIsUntilReleased) {
  // No button is down, so this adds no finger; it only sets the place where the next pinned one
  // lands.
  Send(MouseMove(270, 480));
  Press(SDLK_LSHIFT);     // finger 1 pinned at the centre
  Send(MouseMove(0, 0));  // the mouse goes on, finger 1 stays
  Press(SDLK_LCTRL);      // Ctrl pins finger 2
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 540, 960));
  Read();
  ASSERT_EQ(input.touchCount(), 3);
  ASSERT_NE(input.FindTouch(1), nullptr);
  EXPECT_EQ(input.FindTouch(1)->position, Vec2(540, 960));
  ASSERT_NE(input.FindTouch(2), nullptr);
  EXPECT_EQ(input.FindTouch(2)->position, Vec2(0, 1920));
  EXPECT_EQ(input.FindTouch(0)->position, Vec2(1080, 0));
  Next();
  Release(SDLK_LSHIFT);
  Read();
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
  // Letting go of Shift ends the finger Shift pinned and leaves Ctrl's alone.
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
  Next();
  Press(SDLK_RSHIFT);  // finger 2 is still Ctrl's: the other Shift takes finger 1 again
  Read();
  EXPECT_EQ(input.touchCount(), 3);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, FirstRealTouchIsThePrimaryUnlessTheMouseHoldsIt) {
  // SDL's own ids do not reach the game: 501 arrives first and becomes finger 0, 502 becomes
  // finger 1. The y of 0.25 from the top gives (1 - 0.25) * 1920 = 1440.
  Send(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 502, 0.0f, 1.0f));
  Read();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.FindTouch(0)->position, Vec2(540, 1440));
  EXPECT_EQ(input.FindTouch(1)->position, Vec2(0, 0));
  EXPECT_TRUE(input.mouseDown);  // finger 0 drives the primary pointer too
  Next();
  Send(Finger(SDL_FINGERMOTION, 502, 1.0f, 1.0f));
  Send(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f));
  Read();
  EXPECT_EQ(input.FindTouch(1)->position, Vec2(1080, 0));
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
  Next();
  // The real mouse holds finger 0 now: a new touch takes the first free id after it.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  // Finger 0 is the mouse's and finger 1 still belongs to 502, which was never lifted, so 503 gets
  // 2.
  Send(Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f));
  Read();
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(input.FindTouch(2)->position, Vec2(540, 960));
}

TEST_F(SdlInputTest, BackKeysSetBackPressedForOneFrame) {
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    SCOPED_TRACE(SDL_GetKeyName(sym));
    Press(sym);
    // Checked without Read: the flag is set while the event is handled, and Next clears it.
    EXPECT_TRUE(input.backPressed);
    Release(sym);
    Next();
    EXPECT_FALSE(input.backPressed);
  }
  // Some back keys come without a usable key code, so the scancode alone has to be enough.
  Send(Key(SDL_KEYDOWN, SDLK_UNKNOWN, SDL_SCANCODE_AC_BACK));
  EXPECT_TRUE(input.backPressed);
}

TEST_F(SdlInputTest, OrientationKeysSetCodeAndRestingAccelerometer) {
  struct Case {
    SDL_Keycode fkey, digit;
    DeviceOrientation code;
    Vec3g g;
  };
  const Case cases[] = {
      {SDLK_F5, SDLK_1, DeviceOrientation::Portrait, {0, -1, 0}},
      {SDLK_F6, SDLK_2, DeviceOrientation::PortraitUpsideDown, {0, 1, 0}},
      {SDLK_F7, SDLK_3, DeviceOrientation::LandscapeLeft, {-1, 0, 0}},
      {SDLK_F8, SDLK_4, DeviceOrientation::LandscapeRight, {1, 0, 0}},
      {SDLK_F9, SDLK_5, DeviceOrientation::FaceUp, {0, 0, -1}},
      {SDLK_F10, SDLK_6, DeviceOrientation::FaceDown, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    for (bool viaO : {false, true}) {
      // Clears what the previous pass set; otherwise the O + digit pass would succeed on the
      // orientation its F key left behind.
      mapper.SetOrientation(DeviceOrientation::Unknown);
      if (viaO) {
        Press(SDLK_o);
        Press(c.digit);
      } else {
        Press(c.fkey);
      }
      Read();
      EXPECT_EQ(input.orientation, c.code);
      EXPECT_EQ(input.acceleration, Vec2(c.g.x, c.g.y));
      EXPECT_EQ(input.accelerationZ, c.g.z);
      EXPECT_EQ(input.touchCount(), 0);  // O + digit does not pin a finger
      Next();
    }
  }
}

TEST_F(SdlInputTest, ShakeJoltsForAFewFramesThenRests) {
  Press(SDLK_s);
  Read();
  // Frame 0 is the one Read above has just updated, so the check comes before Step. After the last
  // Step the shake is used up and the upright rest of (0, -1, 0) is back.
  for (int i = 0; i < SdlInput::kShakeFrames; ++i) {
    EXPECT_GE(Magnitude(), SdlInput::kShakeG) << "frame " << i;
    Step();
  }
  EXPECT_EQ(input.acceleration, Vec2(0, -1));
  EXPECT_EQ(input.accelerationZ, 0);
}

TEST_F(SdlInputTest, PinchMovesTwoFingersApartOverFramesThenLifts) {
  Send(Wheel(1));
  Read();
  ASSERT_EQ(input.touchCount(), 2);
  const Touch* a = input.FindTouch(0);
  const Touch* b = input.FindTouch(1);
  ASSERT_TRUE(a && b);
  float start = Vec2::Distance(a->position, b->position);
  EXPECT_EQ(a->phase, TouchPhase::Began);
  float last = start;
  int moves = 0;
  // The limit of 40 ends the loop if the fingers never lift. Normally it stops in the frame where
  // they are Ended, when both are still listed and can be measured.
  for (int i = 0; i < 40 && input.touchCount() == 2 && input.touches[0].phase != TouchPhase::Ended; ++i) {
    Step();
    float d = Vec2::Distance(input.touches[0].position, input.touches[1].position);
    EXPECT_GE(d, last);
    if (d > last) ++moves;
    last = d;
  }
  // One wheel notch widens the gap by kPinchNotch in total, however many frames share it.
  EXPECT_NEAR(last - start, SdlInput::kPinchNotch, 0.01f);
  EXPECT_GT(moves, 2);  // spread over several frames, not one jump
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches[1].phase, TouchPhase::Ended);

  Step();  // the lifted fingers are gone
  ASSERT_EQ(input.touchCount(), 0);
  // The minus key pinches the other way, so the gap shrinks from its starting width.
  Press(SDLK_MINUS);
  Read();
  ASSERT_EQ(input.touchCount(), 2);
  start = Vec2::Distance(input.touches[0].position, input.touches[1].position);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_LT(Vec2::Distance(input.touches[0].position, input.touches[1].position), start);
}

// Taking the toggle also clears it, so one press is reported once.
TEST_F(SdlInputTest, F1TogglesHelpOnce) {
  EXPECT_FALSE(mapper.TakeHelpToggle());
  Press(SDLK_F1);
  EXPECT_TRUE(mapper.TakeHelpToggle());
  EXPECT_FALSE(mapper.TakeHelpToggle());
}

TEST(OrientationFromGravity, DominantAxisPicksTheOrientation) {
  struct Case {
    Vec3g g;
    DeviceOrientation want;
  };
  // The last row holds the refusals: 0.2 on each axis has no dominant one, and a NaN reading must
  // not pass for an orientation. The weakest reading accepted here is 0.7 on x against 0.2 on the
  // others.
  const Case cases[] = {
      {{0.1f, -0.9f, 0.2f}, DeviceOrientation::Portrait},   {{0, 0.8f, 0.3f}, DeviceOrientation::PortraitUpsideDown},
      {{-0.9f, 0.1f, 0}, DeviceOrientation::LandscapeLeft}, {{0.7f, 0.2f, 0.2f}, DeviceOrientation::LandscapeRight},
      {{0, 0.1f, -1}, DeviceOrientation::FaceUp},           {{0.2f, 0, 0.95f}, DeviceOrientation::FaceDown},
      {{0.2f, 0.2f, 0.2f}, DeviceOrientation::Unknown},     {{NAN, 0, 0}, DeviceOrientation::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(OrientationFromGravity(c.g), c.want) << c.g.x << " " << c.g.y << " " << c.g.z;
}

}  // namespace
}  // namespace qx
