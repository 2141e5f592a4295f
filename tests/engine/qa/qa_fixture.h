/*
 * Sets up a throw-away asset folder with one scene and a sprite list, loads that scene into a
 * fresh Engine and drives it with a QaRunner through an EngineQaHost. A test hands script text to
 * Run, then reads the outcome from runner() or looks straight into the engine. Each layer works on
 * the one below it, so they are built from the engine upwards and taken down the other way round.
 */
#pragma once
// A tiny scene in a temporary asset folder, an engine on it and a runner driving that engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/assets.h"
#include "engine/platform/prefs.h"
#include "engine/qa/runner.h"
#include "engine/scene/loader.h"

namespace qx {

// Positions are offsets from the screen centre with y pointing up: okButton at (-200, 0) ends up
// at (340, 960). The name "bg" occurs under the inactive panel and under the shown card, and "dot"
// twice in plain view; the tests on shared names rely on this.
inline const char* kTinyScene = R"({
  "objects": [
    {"name": "label", "pos": [0, 400], "size": [600, 100], "text": {"text": "Ready"}},
    {"name": "okButton", "pos": [-200, 0], "size": [300, 120], "image": {"sprite": "star"},
     "button": {"onClick": [{"target": "label", "method": "Text.SetText", "arg": "Clicked"},
                            {"method": "Image.SetSprite", "arg": "moon"}]}},
    {"name": "lockedButton", "pos": [200, -300], "image": {"sprite": "star"}, "button": {"interactable": false}},
    {"name": "panel", "active": false,
     "children": [{"name": "closeButton", "image": {}, "button": {}}, {"name": "bg"}]},
    {"name": "card", "pos": [0, -700], "children": [{"name": "bg", "size": [200, 50], "image": {}}]},
    {"name": "dot", "pos": [-400, 800], "size": [20, 20]},
    {"name": "dot", "pos": [400, 800], "size": [20, 20]}
  ]
})";

class QaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("qa_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "scenes");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // engine reads it.
    std::ofstream(root_ / "scenes" / "Tiny.json") << kTinyScene;
    std::ofstream(root_ / "sprites.json") << R"({"star": {}, "moon": {}})";
    engine_ = std::make_unique<Engine>();
    // The root has to be set before the load, which finds "Tiny" under this folder.
    engine_->context().assets().SetRoot(root_.string());
    // A failure here leaves SetUp at once with host_ and runner_ still null. GoogleTest then skips
    // the test body but still calls TearDown, where resetting a null pointer does nothing.
    ASSERT_TRUE(engine_->LoadSceneNow("Tiny"));
    host_ = std::make_unique<EngineQaHost>(*engine_);
    runner_ = std::make_unique<QaRunner>(*host_);
  }
  void TearDown() override {
    // The runner goes before the host it was given, the host before its engine, and the files
    // last, once no engine is left to use them.
    runner_.reset();
    host_.reset();
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  /// Runs the text as "tiny.qs"; on failure the error is in runner().error().
  bool Run(const std::string& text) { return runner_->RunText(text, "tiny.qs"); }
  QaRunner& runner() { return *runner_; }
  Engine& engine() { return *engine_; }
  QaHost& host() { return *host_; }
  Context& ctx() { return engine_->context(); }

 private:
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<EngineQaHost> host_;
  std::unique_ptr<QaRunner> runner_;
};

}  // namespace qx
