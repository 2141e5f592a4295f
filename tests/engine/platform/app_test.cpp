/*
 * Runs whole headless App instances through Init, Start, Step and Render, and checks what they
 * leave behind: frames seen, images, clock, stored values and folders. The fixture supplies a
 * folder with a scene named Tiny whose probe component records input and time per frame. Init must
 * succeed before Start, and Start is what loads the scene, so tests that need only services or
 * storage stop after Init. Several tests end one App by scope and open another to show that
 * nothing leaks or that stored data survives.
 */
#include "engine/platform/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/prefs.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/text_raster.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "tests/support/app_folder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Writes down what one frame saw, so a test can tell which frame input and time reached.
class FrameProbe : public Component {
 public:
  // Static because the scene creates the component and the test holds no pointer to it. The lists
  // outlive an App, so SetUp has to clear them for each test.
  static inline std::vector<bool> mouseDowns;
  static inline std::vector<Clock::time_point> clocks;
  void OnUpdate() override {
    mouseDowns.push_back(GetInput().mouseDown);
    clocks.push_back(context().services().Now());
  }
  static void Bind(Binder&) {}
};
// Registers the type so that the scene file can ask for it by name.
QX_COMPONENT(FrameProbe);

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.SceneWith("Tiny", "FrameProbe");
    FrameProbe::mouseDowns.clear();
    FrameProbe::clocks.clear();
  }
  AppOptions Headless() const { return folder.Headless("Tiny"); }
  test::AppFolder folder{std::string("app_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  // Refers into folder, so it must stay declared after it: members are initialised in the order
  // they are declared.
  const fs::path& dir = folder.dir();
};

// Each app's sound is its own: an app that ended released the device, so the next one opens it.
void ExpectTheSoundOpens(App& app) {
  // The device is opened on a worker thread, so this polls while stepping the app. With 500 rounds
  // of 2 ms it waits about a second at least before giving up, and stops as soon as the device is
  // open.
  for (int i = 0; i < 500 && !Audio::In(app.context()).DeviceOpen(); ++i) {
    app.Step();
    SDL_Delay(2);
  }
  EXPECT_TRUE(Audio::In(app.context()).DeviceOpen()) << "the dummy driver's device never opened";
}

TEST_F(AppTest, AnAppsEndClosesTheSoundItOpened) {
  {
    App app(Headless());
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
    ASSERT_TRUE(app.Start());
    ExpectTheSoundOpens(app);
  }
  // Ended while the worker is still opening the device: the next app starts on a clean slate.
  for (int round = 0; round < 3; ++round) {
    // Goes out of scope right after Init, with no step in between, so the destructor has to cope
    // with an opening that may still be under way.
    App app(Headless());
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
  }
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  // Checked before the wait, so a failure left over from an earlier app is told apart from a
  // device that is merely slow to open.
  EXPECT_FALSE(Audio::In(app.context()).Silent()) << "the last app's device was left half open";
  ExpectTheSoundOpens(app);
}

TEST_F(AppTest, HeadlessRunStartsTheSceneStepsAndSavesACanvasSizedPng) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  EXPECT_EQ(app.engine().ActiveSceneName(), "Tiny");
  for (int i = 0; i < 3; ++i) app.Step();
  // One probe entry per Step shows that Start itself runs no update.
  EXPECT_EQ(FrameProbe::mouseDowns.size(), 3u);
  app.Render();
  std::string png = (dir / "shot.png").string();
  ASSERT_TRUE(app.SaveScreenshot(png, error)) << error;
  SDL_Surface* shot = IMG_Load(png.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1080);
  EXPECT_EQ(shot->h, 1920);
  SDL_FreeSurface(shot);
  // The folder does not exist and saving does not create it; the call must fail and put the path
  // in the error.
  EXPECT_FALSE(app.SaveScreenshot((dir / "no/such/folder/shot.png").string(), error));
  EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;
}

// Reads one pixel back through a saved PNG, so the check covers what a screenshot really holds. It
// uses EXPECT because ASSERT returns without a value and would not compile in a function that
// returns a colour.
SDL_Color PixelOfShot(App& app, const std::string& png, int x, int y) {
  std::string error;
  EXPECT_TRUE(app.SaveScreenshot(png, error)) << error;
  SDL_Surface* shot = IMG_Load(png.c_str());
  EXPECT_NE(shot, nullptr);
  if (!shot) return {};
  // RGBA32 fixes the byte order in memory as r, g, b, a, whatever format the loader chose, so the
  // four bytes can be read directly.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(shot);
  // Rows are stepped by pitch, which may include padding. With an unpadded 1080-wide image the
  // pitch is 4320, so pixel (30, 30) starts at byte 30 * 4320 + 30 * 4 = 129720.
  const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  SDL_Color c{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(rgba);
  return c;
}

TEST_F(AppTest, F1HelpPanelDarkensTheCanvas) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  app.Render();
  SDL_Color before = PixelOfShot(app, (dir / "before.png").string(), 30, 30);  // beside the text card
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.sym = SDLK_F1;
  // HandleEvent returns true to keep running; only the quit event at the end of this test makes it
  // return false.
  EXPECT_TRUE(app.HandleEvent(f1));
  app.Render();
  SDL_Color after = PixelOfShot(app, (dir / "after.png").string(), 30, 30);
  // A strict comparison of channel sums, so the scene's background at this point must not already
  // be black.
  EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(app.HandleEvent(quit));
}

TEST_F(AppTest, MissingStartSceneFailsStart) {
  AppOptions o = Headless();
  o.startScene = "NoSuchScene";
  App app(o);
  std::string error;
  // Init succeeds even though the scene is missing, since the name is first needed in Start.
  ASSERT_TRUE(app.Init(error)) << error;
  EXPECT_FALSE(app.Start());
}

TEST_F(AppTest, InputFedBeforeAStepIsSeenByThatFrameOnly) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  // The press comes before the first step. That frame sees mouseDown and the next does not, while
  // mouseHeld stays set because no release is sent.
  app.engine().input.PointerDown(0, {540, 960});
  app.Step();
  app.Step();
  EXPECT_EQ(FrameProbe::mouseDowns, (std::vector<bool>{true, false}));
  EXPECT_TRUE(app.engine().input.mouseHeld);
}

TEST_F(AppTest, HeadlessClockAdvancesWithFramesAndCanBeSetOrMoved) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  HeadlessServices* services = app.headlessServices();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(&app.context().services(), services);
  Clock::time_point start = services->Now();
  EXPECT_EQ(start, HeadlessServices::DefaultStart());
  for (int i = 0; i < 60; ++i) app.Step();
  // Sixty steps make one second, so a headless step moves the clock by 1/60 s however long it
  // really takes. The tolerance absorbs rounding in the sum.
  EXPECT_NEAR(std::chrono::duration<double>(services->Now() - start).count(), 1.0, 1e-6);
  // Each frame sees the clock of its own frame.
  EXPECT_LT(FrameProbe::clocks.front(), FrameProbe::clocks.back());

  Clock::time_point noon = Clock::time_point(std::chrono::seconds(1767268800));
  services->SetClock(noon);
  EXPECT_EQ(services->Now(), noon);
  services->AddSeconds(86400);
  services->AddSeconds(-0.5);
  // 86400 - 0.5 = 86399.5: steps may be negative, and fractions of a second are kept.
  EXPECT_NEAR(std::chrono::duration<double>(services->Now() - noon).count(), 86399.5, 1e-6);
  // An infinite step cannot be turned into a clock value, so it is ignored and the time stays
  // where it was.
  services->AddSeconds(std::numeric_limits<double>::infinity());
  EXPECT_NEAR(std::chrono::duration<double>(services->Now() - noon).count(), 86399.5, 1e-6);
}

TEST_F(AppTest, PauseIsRaisedOnChangesOnlyAndSendToBackgroundPausesNextFrame) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  std::vector<bool> seen;
  app.context().services().OnPause.AddListener([&](bool p) { seen.push_back(p); });
  app.context().services().SendToBackground();
  EXPECT_TRUE(seen.empty());  // not inside the caller's frame
  // The request made above takes effect here, which raises the first pause event.
  app.Step();
  EXPECT_TRUE(app.paused());
  // Already paused, so this raises nothing. The next call raises false and its repeat is silent,
  // which leaves exactly {true, false}.
  app.SetPaused(true);
  app.SetPaused(false);
  app.SetPaused(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(app.headlessServices()->backgroundRequests, 1);
}

TEST_F(AppTest, HeadlessShareIsRecordedWithAToast) {
  App app(Headless());
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  app.context().services().Share("Play Quandrix", "Quandrix");
  app.context().services().OpenURL("mailto:someone@example.com");
  auto* h = app.headlessServices();
  ASSERT_EQ(h->shares.size(), 1u);
  EXPECT_EQ(h->shares[0].text, "Play Quandrix");
  EXPECT_EQ(h->shares[0].title, "Quandrix");
  // One toast for two calls: sharing shows it, opening a URL is only recorded.
  EXPECT_EQ(h->toasts, (std::vector<std::string>{"Copied to clipboard"}));
  EXPECT_EQ(h->openedUrls, (std::vector<std::string>{"mailto:someone@example.com"}));
}

TEST_F(AppTest, StoreIsInstalledForTheRunAndKeptInTheGivenFile) {
  AppOptions o = Headless();
  // Both apps use the same path; the inner scope ends the first one, so its store is closed before
  // the second opens the file.
  o.prefsPath = (dir / "store.db").string();
  {
    App app(o);
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
    EXPECT_EQ(&PrefStore::In(app.context()), &app.prefs());
    EXPECT_EQ(app.prefs().Status(), PrefStatus::Durable);
    PrefStore::In(app.context()).SetInt("coins", 75);
  }
  App again(o);
  std::string error;
  ASSERT_TRUE(again.Init(error)) << error;
  EXPECT_EQ(&PrefStore::In(again.context()), &again.prefs()) << "each run reaches its own store";
  EXPECT_EQ(PrefStore::In(again.context()).GetInt("coins"), 75);
}

TEST_F(AppTest, HeadlessWithoutPathsNeverTouchesThePlayersData) {
  AppOptions o = Headless();
  o.dataFolder.clear();
  std::string folder;
  {
    App app(o);
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
    EXPECT_EQ(app.prefs().Status(), PrefStatus::Memory);
    // Copied out because the app is gone when the folder's removal is checked.
    folder = app.dataFolder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(app.context().services().DataFolder(), folder);
    // Position 0 means the path begins with the system's temporary folder.
    EXPECT_EQ(folder.find(fs::temp_directory_path().string()), 0u) << folder;
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(AppTest, DataFolderThatCannotBeMadeFailsInitWithItsName) {
  // A regular file stands where a parent folder is needed, so creating the data folder must fail.
  std::ofstream(dir / "blocker") << "a file, not a folder";
  AppOptions o = Headless();
  o.dataFolder = (dir / "blocker" / "data").string();
  App app(o);
  std::string error;
  EXPECT_FALSE(app.Init(error));
  EXPECT_NE(error.find("blocker/data"), std::string::npos) << error;
}

TEST_F(AppTest, GameSetupRunsOnceAfterInitBeforeTheSceneLoads) {
  int calls = 0;
  std::string sceneAtSetup = "?";
  AppOptions o = Headless();
  o.setup = [&](App& a) {
    ++calls;
    sceneAtSetup = a.engine().ActiveSceneName();
    EXPECT_NE(a.headlessServices(), nullptr);
  };
  App app(o);
  std::string error;
  ASSERT_TRUE(app.Init(error)) << error;
  ASSERT_TRUE(app.Start());
  app.Step();
  EXPECT_EQ(calls, 1);
  // The initial "?" would pass this check too; the count above is what proves that setup ran.
  EXPECT_NE(sceneAtSetup, "Tiny");
}

TEST_F(AppTest, SeedMakesTheRandomSourceReplay) {
  // Builds a fresh app from the same options on each call and takes its first number, so equal
  // results mean the source restarts from the same state.
  auto draw = [&] {
    App app(Headless());
    std::string error;
    EXPECT_TRUE(app.Init(error)) << error;
    return app.context().random().Range(0, 1000000);
  };
  int first = draw();
  EXPECT_EQ(draw(), first);
}

}  // namespace
}  // namespace qx
