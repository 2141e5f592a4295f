// The multi-finger levels on their real scenes, solved the desktop way: SDL mouse, key and wheel
// events through the desktop stand-ins, frame by frame as the desktop loop feeds them.
#include <string>

#include "engine/platform/sdl_input.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class DesktopFingersTest : public GameTest {
 protected:
  void Open(int index) {
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    const std::string scene = "Level" + std::to_string(index);
    // The scene goes into the test's own asset root under its usual name, replacing a scene
    // already there, and UseAssets then points the engine at that root.
    fs::copy_file(build / "scenes" / (scene + ".json"), root / "scenes" / (scene + ".json"),
                  fs::copy_options::overwrite_existing);
    UseAssets(root.string());
    Restart();
    // The mapper is tied to the input of the engine as it stands after Restart, so it is made here
    // and not in the fixture's set-up.
    mapper = std::make_unique<SdlInput>(engine->input);
    mapper->SetWindowSize(1080, 1920);  // window pixels = canvas units, y down
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    ASSERT_NE(gm, nullptr);
    gm->OpenLevel(index);
    Run(3);
    ASSERT_EQ(engine->ActiveSceneName(), scene);
  }
  /// Frames without events, the way the desktop loop runs them.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The order matters: the mapper updates before the engine frame, and both BeginFrame calls
      // come after it. An event handed in before the loop is therefore still fresh when the first
      // engine frame reads it.
      mapper->Update();
      engine->Frame(1.0f / 60.0f);
      engine->input.BeginFrame();
      mapper->BeginFrame();
    }
  }
  void Send(const SDL_Event& e) {
    mapper->HandleEvent(e);
    // Each event gets a frame of its own, so the press and the release in Click never fall into
    // the same frame.
    Run(1);
  }
  /// The mouse over an object's centre.
  void Hover(const std::string& name) {
    Vec2 c = engine->Find(name)->WorldRect().Center();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(c.x);
    // World y grows upwards and window y downwards, hence the flip: a centre at y 500 becomes
    // 1420.
    e.motion.y = int(1920 - c.y);
    Send(e);
    // Button events carry their own coordinates, so the place is kept for a later Click.
    mouse = {int(c.x), int(1920 - c.y)};
  }
  void Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    Send(e);
  }
  void Click() {
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = mouse.first;
      e.button.y = mouse.second;
      Send(e);
    }
  }
  void Wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    Send(e);
  }
  int Correct() {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      // Markers that have ended are left out, so the count is of those still showing.
      n += m && !m->ended() && m->Kind() == MarkerKind::correct;
    });
    return n;
  }
  /// Runs up to `seconds` until the correct marker shows.
  bool Passes(float seconds) {
    // Passes(1.5f) runs at most 90 frames. The check after the loop catches a marker that appears
    // in the very last one.
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (Correct() > 0) return true;
      Run(1);
    }
    return Correct() > 0;
  }

  std::unique_ptr<SdlInput> mapper;
  std::pair<int, int> mouse{540, 960};
};

TEST_F(DesktopFingersTest, AlarmStopsWithTwoPinnedFingersAndAMouseClick) {
  Open(44);
  Hover("btn1");
  // The key pins a finger where the mouse is at that moment, so each Hover has to come before its
  // key. No key-up is sent, and both fingers stay down.
  Key(SDL_KEYDOWN, SDLK_LSHIFT);
  Hover("btn2");
  Key(SDL_KEYDOWN, SDLK_LCTRL);
  Hover("btn3");
  // Only the press is sent, not a whole Click: the mouse has to stay down as the third finger
  // beside the two pinned ones.
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = mouse.first;
  down.button.y = mouse.second;
  Send(down);
  EXPECT_TRUE(Passes(1.5f));
}

TEST_F(DesktopFingersTest, RoomZoomsOutWithTheWheelAndTheSocksTakeAClick) {
  Open(46);
  Wheel(-3);
  Run(40);
  // 0.3 is the smallest scale, the same floor that Level50::ScaledBy keeps, so the zoom has run to
  // its end here.
  EXPECT_NEAR(engine->Find("items")->localScale.x, 0.3f, 1e-3);
  Run(10);  // the pinch fingers lift
  // Hover reads the position at the time of the call, so it must follow the zoom, which moves the
  // socks.
  Hover("socks");
  Click();
  EXPECT_TRUE(Passes(0.5f));
}

TEST_F(DesktopFingersTest, BridgeHoldsWithAFingerPinnedOnTheCrackWhileTheMouseTapsTheCar) {
  Open(47);
  Run(2);
  Hover("crack");
  // The pinned finger is never lifted, so it rests on the crack during the whole crossing.
  Key(SDL_KEYDOWN, SDLK_LSHIFT);
  Hover("car");
  Click();
  EXPECT_TRUE(Passes(3.5f));
  // A bridge that is still active shows that the car got across, not merely that an answer came.
  EXPECT_TRUE(engine->Find("bridge")->activeSelf());
}

TEST_F(DesktopFingersTest, CookiePullsApartWithTheWheelPinch) {
  Open(55);
  Wheel(4);
  EXPECT_TRUE(Passes(2.5f));
}

}  // namespace
}  // namespace qx::test
