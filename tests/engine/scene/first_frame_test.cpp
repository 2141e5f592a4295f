// A scene switched to during a frame is complete before that frame is drawn: every component of
// the new scene (and what it cloned on its first frame) ran OnStart, and nothing ran OnUpdate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Renaming the object in OnStart leaves a mark that can be looked up: finding "filled_a" proves
// that OnStart ran for label "a", and finding "off" under its old name proves that it did not.
class FillsOnStart : public Component {
 public:
  std::string label;
  bool cloneOne = false;
  int updates = 0;
  double startedAt = -1;
  static void Bind(Binder& b) { b.Field("label", &FillsOnStart::label).Field("cloneOne", &FillsOnStart::cloneOne); }
  void OnStart() override {
    gameObject()->name = "filled_" + label;
    startedAt = engine()->time.time;
    if (cloneOne) {
      // The clone keeps cloneOne false, so cloning stops after one level. Its label is assigned
      // after AddComponent returns, so the name "filled_clone" also shows that OnStart had not yet
      // run inside AddComponent.
      Object* child = engine()->CreateObject("clone", gameObject());
      child->AddComponent<FillsOnStart>()->label = "clone";
    }
  }
  void OnUpdate() override { ++updates; }
};
QX_COMPONENT(FillsOnStart);

// Asks for the switch from OnUpdate, so the request arrives in the middle of a frame. The test
// adds it from code and no scene file names it.
class GoesTo : public Component {
 public:
  void OnUpdate() override { engine()->LoadScene("Two"); }
};

class FirstFrameTest : public ::testing::Test {
 protected:
  Assets assets;  // the test's own asset folder
  void SetUp() override {
    // Process id and test name keep the folders of tests running side by side apart.
    dir = fs::temp_directory_path() / ("qx_first_frame_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "sprites.json") << "{}";
    std::ofstream(dir / "scenes/One.json") << R"({"objects": [{"name": "first"}]})";
    // "a" exercises the start and clone path, while "off" is the inactive object whose OnStart
    // must be held back.
    std::ofstream(dir / "scenes/Two.json") << R"({"objects": [
      {"name": "a", "components": [{"type": "FillsOnStart", "label": "a", "cloneOne": true}]},
      {"name": "off", "active": false, "components": [{"type": "FillsOnStart", "label": "off"}]}]})";
    assets.SetRoot(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(FirstFrameTest, ASceneLoadedDuringAFrameRunsItsFirstFrameStepBeforeItIsDrawn) {
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  engine.Find("first")->AddComponent<GoesTo>();
  engine.Frame(1.0f / 60);
  ASSERT_EQ(engine.ActiveSceneName(), "Two");
  // Scene One and its GoesTo are gone by now, so the next frame asks for no further switch and
  // this pointer can still be used after it.
  Object* a = engine.Find("filled_a");
  ASSERT_NE(a, nullptr) << "OnStart ran in the frame that loaded the scene";
  EXPECT_EQ(a->GetComponent<FillsOnStart>()->updates, 0) << "no every-frame call before the first drawn frame";
  EXPECT_NE(engine.Find("filled_clone"), nullptr) << "what OnStart cloned is started too";
  EXPECT_NE(engine.Find("off"), nullptr) << "an inactive object waits until it is shown";
  // Together with the lookup of "off" above, this shows that the object exists but was not
  // started.
  EXPECT_EQ(engine.Find("filled_off"), nullptr);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(a->GetComponent<FillsOnStart>()->updates, 1);
}

TEST_F(FirstFrameTest, ALoadOutsideAFrameIsCompleteAtOnce) {
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  // No Frame call follows: outside a frame LoadScene must switch and run OnStart, clones included,
  // before it returns.
  ASSERT_TRUE(engine.LoadScene("Two"));
  EXPECT_NE(engine.Find("filled_a"), nullptr);
  EXPECT_NE(engine.Find("filled_clone"), nullptr);
}

}  // namespace
}  // namespace qx
