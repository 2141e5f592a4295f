#pragma once
// A game test: a fresh in-memory store, an engine on a temporary asset folder with tiny scenes
// (the build's sprites, templates, config and sounds), and a game manager made on demand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/main_thread.h"
#include "engine/core/services.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"
#include "game/core/ad_workers.h"
#include "game/core/ads.h"
#include "game/core/analytics.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"
#include "tests/support/test_game.h"

namespace qx::test {

namespace fs = std::filesystem;

class GameTest : public ::testing::Test {
 protected:
  /// Scenes written into the temporary asset folder (each an empty canvas).
  virtual std::vector<std::string> Scenes() const {
    std::vector<std::string> s = {"StartScreen", "NextLevel", "LevelRate", "Settings", "Shop", "Levels"};
    // Levels 0 to 7, in step with the maxLevel of 8 that MakeManager sets.
    for (int n = 0; n < 8; ++n) s.push_back("Level" + std::to_string(n));
    return s;
  }

  void SetUp() override {
    static int run = 0;
    root = fs::temp_directory_path() / ("game_test_" + std::to_string(::getpid()) + "_" + std::to_string(++run) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    fs::copy(build / "sprites.json", root / "sprites.json");
    if (fs::exists(build / "sprites")) fs::copy(build / "sprites", root / "sprites", fs::copy_options::recursive);
    fs::copy(build / "templates", root / "templates", fs::copy_options::recursive);
    fs::copy(build / "config", root / "config", fs::copy_options::recursive);
    fs::create_directory_symlink(build / "sounds", root / "sounds");
    if (fs::exists(build / "strings")) fs::copy(build / "strings", root / "strings", fs::copy_options::recursive);
    for (auto& name : Scenes()) WriteScene(name);
    services.folder = root.string();
    Restart();
  }

  void TearDown() override {
    game.reset();
    fs::remove_all(root);
  }

  /// A new run of the app on the same store: the old game (its managers, its context) goes first.
  void Restart() {
    game.reset();
    game = std::make_unique<TestGame>(&store, &services);
    engine = &game->engine();
    UseAssets(root.string());
    MediationAds::In(ctx()).available = false;
    engine->ResetScene("StartScreen");
  }

  Context& ctx() { return engine->context(); }

  void UseAssets(const std::string& folder) { game->UseAssets(folder); }

  void WriteScene(const std::string& name, const std::string& json = R"({"objects": []})") {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. An existing file is replaced.
    std::ofstream(root / "scenes" / (name + ".json")) << json;
  }
  void WriteConfig(const std::string& json) { std::ofstream(root / "config" / "services.json") << json; }

  /// A manager on a new object of the current scene; `configure` sets its scene fields first.
  GameManager* MakeManager(const std::function<void(GameManager&)>& configure = {}) {
    Object* o = engine->SceneRoot().CreateChildDetached("GameManager");
    auto* gm = o->AddComponent<GameManager>();
    gm->maxLevel = 8;
    if (configure) configure(*gm);
    engine->Awaken(*o);
    return GameManager::instance(ctx()).Get() == gm ? gm : nullptr;
  }
  /// An audio manager whose getCouns clip is "getCoins".
  AudioManager* MakeAudioManager() {
    Object* o = engine->SceneRoot().CreateChildDetached("AudioManager");
    auto* am = o->AddComponent<AudioManager>();
    am->getCoinsSound = SoundRef{"getCoins"};
    engine->Awaken(*o);
    return am;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine->Frame(1.0f / 60.0f);
      // Comes after the frame, so input set by a test beforehand, such as backPressed, is still
      // there when the first frame runs.
      engine->input.BeginFrame();
    }
  }

  std::vector<std::string> EventNames() {
    std::vector<std::string> out;
    for (auto& ev : Analytics::In(ctx()).Sent()) out.push_back(ev.name);
    return out;
  }
  int PlayedCount(const std::string& clip) {
    int n = 0;
    for (auto& p : Audio::In(ctx()).Played()) n += p.name == clip;
    return n;
  }

  fs::path root;
  MemoryPrefStore store;
  TestServices services;
  std::unique_ptr<TestGame> game;
  Engine* engine = nullptr;
};

}  // namespace qx::test
