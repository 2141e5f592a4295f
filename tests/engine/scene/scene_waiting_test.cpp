// A scene whose files are still on their way waits for them with the current scene running, and
// opens by itself in the frame after the last one arrives; the player may go elsewhere meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder with an empty sprite list and the scenes Menu, Far and Near, each
// holding one object called "here". Tests that need another scene write the file themselves.
class SceneWaitingTest : public ::testing::Test {
 protected:
  Assets assets;  // the test's own asset folder
  void SetUp() override {
    // The process id and the test's own name make the path unique, so test processes running side
    // by side do not delete each other's folder.
    dir = fs::temp_directory_path() / ("qx_scene_waiting_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed before TearDown may have left a folder under the same name; its files
    // would make a missing scene look present.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "sprites.json") << "{}";
    for (const char* name : {"Menu", "Far", "Near"})
      std::ofstream(dir / "scenes" / (std::string(name) + ".json")) << R"({"objects": [{"name": "here"}]})";
    assets.SetRoot(dir.string());
    assets.arrivals().Clear();
  }
  void TearDown() override {
    assets.arrivals().Clear();
    fs::remove_all(dir);
  }
  void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
  fs::path dir;
};

TEST_F(SceneWaitingTest, ASceneWaitsForItsFilesAndOpensOnceTheLastArrives) {
  Engine engine(assets.Root());
  auto& arrivals = engine.context().assets().arrivals();
  // The numbers are sizes in bytes, and they are the weights of the progress fraction checked
  // below.
  arrivals.Expect("emoji/A.svg", 300);
  arrivals.Expect("sounds/b.ogg", 100);
  arrivals.Expect("emoji/other.svg", 5000);  // another scene's: not waited for
  // "templates/AtHand.json" is needed but was never expected, so it counts as already here. Far
  // therefore waits for two files of 300 + 100 = 400 bytes.
  arrivals.SetNeeds("Far", {"emoji/A.svg", "sounds/b.ogg", "templates/AtHand.json"});
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));

  // True means the request was accepted, not that the scene is open: the checks after the next
  // three frames still find Menu active.
  ASSERT_TRUE(engine.LoadScene("Far"));
  Frames(engine, 3);
  EXPECT_EQ(engine.ActiveSceneName(), "Menu") << "the current scene keeps running";
  EXPECT_EQ(engine.WaitingSceneName(), "Far");
  EXPECT_FALSE(engine.SceneLoadPending()) << "a wait is no switch within the frame: the player may go elsewhere";
  EXPECT_EQ(engine.NextDue(), 0) << "a still screen does not sleep through the files coming in";
  EXPECT_FLOAT_EQ(arrivals.ForScene("Far").Fraction(), 0.0f);

  arrivals.Arrived("emoji/A.svg");
  Frames(engine, 1);
  EXPECT_EQ(engine.ActiveSceneName(), "Menu");
  // 300 of the 400 needed bytes are in, which gives 0.75. Counting files would give 0.5, and
  // counting the other scene's 5000 bytes would give about 0.06.
  EXPECT_FLOAT_EQ(arrivals.ForScene("Far").Fraction(), 0.75f) << "counted in bytes";

  arrivals.Arrived("sounds/b.ogg");
  Frames(engine, 1);
  EXPECT_EQ(engine.ActiveSceneName(), "Far");
  EXPECT_EQ(engine.WaitingSceneName(), "");
  EXPECT_TRUE(arrivals.AnyComing()) << "the other scene's file is still on its way";
}

TEST_F(SceneWaitingTest, GoingElsewhereWhileWaitingDropsTheWait) {
  Engine engine(assets.Root());
  auto& arrivals = engine.context().assets().arrivals();
  arrivals.Expect("emoji/A.svg", 10);
  arrivals.SetNeeds("Far", {"emoji/A.svg"});
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  engine.LoadScene("Far");
  Frames(engine, 1);
  ASSERT_EQ(engine.WaitingSceneName(), "Far");

  // Near has no needs and nothing of it is expected, so it opens in the next frame. That request
  // also replaces the wait for Far.
  engine.LoadScene("Near");
  Frames(engine, 1);
  EXPECT_EQ(engine.ActiveSceneName(), "Near");
  arrivals.Arrived("emoji/A.svg");
  // The file Far was waiting for is here now, so a wait that had been kept would open Far within
  // these frames.
  Frames(engine, 2);
  EXPECT_EQ(engine.ActiveSceneName(), "Near") << "a dropped wait never comes back";
}

TEST_F(SceneWaitingTest, ASceneWhoseOwnFileIsComingExistsAndWaitsForIt) {
  Engine engine(assets.Root());
  auto& arrivals = engine.context().assets().arrivals();
  // No needs are set for Late and its file is not on disk. The expected scene file alone makes the
  // scene exist and makes loading it wait.
  arrivals.Expect("scenes/Late.json", 40);
  ASSERT_TRUE(engine.LoadSceneNow("Menu"));
  EXPECT_TRUE(engine.SceneExists("Late"));
  EXPECT_FALSE(engine.SceneExists("Never"));
  ASSERT_TRUE(engine.LoadScene("Late"));
  Frames(engine, 1);
  EXPECT_EQ(engine.WaitingSceneName(), "Late");

  // The file has to be on disk before its arrival is reported, because the next frame opens the
  // scene and reads it.
  std::ofstream(dir / "scenes/Late.json") << R"({"objects": [{"name": "late"}]})";
  arrivals.Arrived("scenes/Late.json");
  Frames(engine, 1);
  EXPECT_EQ(engine.ActiveSceneName(), "Late");
  // The object's name is found in the new file alone, so this shows the scene was built from what
  // arrived.
  EXPECT_NE(engine.Find("late"), nullptr);
}

TEST_F(SceneWaitingTest, TheListOfFilesStillComingIsReadOrRefusedWhole) {
  struct Case {
    const char* text;
    // For a refused list this is a part of the message; the whole message must also hold the path
    // of the list.
    const char* error;  // "" when the list is read
  };
  const Case cases[] = {
      {R"({"files": [["emoji/A.svg", 12]], "scenes": {"Far": ["emoji/A.svg"]}})", ""},
      {"[]", "not a JSON object"},
      {"{\"files\": ", "not a JSON object"},
      {R"({"files": {"emoji/A.svg": 12}})", "\"files\" is not a list"},
      {R"({"files": [["emoji/A.svg", -3]]})", "files[0] is not [path, bytes]"},
      {R"({"files": [["emoji/A.svg", 3], ["emoji/B.svg"]]})", "files[1] is not [path, bytes]"},
      {R"({"files": [], "scenes": {"Far": "emoji/A.svg"}})", "scenes.Far is not a list"},
      {R"({"files": [], "scenes": {"Far": [7]}})", "scenes.Far holds something that is not a path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto& arrivals = assets.arrivals();
    // Starts each case with nothing expected, so AnyComing below speaks of this list and not of
    // the one before it.
    arrivals.Clear();
    const fs::path list = dir / "coming.json";
    std::ofstream(list) << c.text;
    std::string error;
    const bool read = arrivals.LoadList(list.string(), error);
    // Tests the first character: an empty string starts with the terminating zero and so means the
    // list must be read.
    if (*c.error) {
      EXPECT_FALSE(read);
      EXPECT_NE(error.find(list.string()), std::string::npos) << "names the file: " << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      // In the case with a good files[0] and a bad files[1] the first entry must not stay behind,
      // or a scene could wait for a file from a refused list.
      EXPECT_FALSE(arrivals.AnyComing()) << "nothing of a broken list is held";
    } else {
      EXPECT_TRUE(read) << error;
      EXPECT_TRUE(arrivals.Coming("emoji/A.svg"));
      // Far needs emoji/A.svg, which the same list says is still coming, so both halves of the
      // list must have been taken in.
      EXPECT_FALSE(arrivals.ForScene("Far").ready);
    }
  }
  assets.arrivals().Clear();
  std::string error;
  // A list file that does not exist counts as success, unlike one that exists and is malformed.
  EXPECT_TRUE(assets.arrivals().LoadList((dir / "none.json").string(), error)) << "no list: nothing is coming";
  EXPECT_FALSE(assets.arrivals().AnyComing());
}

}  // namespace
}  // namespace qx
