/*
 * Writes small scene files to a temporary folder and loads them, to check how their JSON becomes
 * physics components and how a bad value is reported. The fixture makes the folder and points
 * Assets at it; the tests add scenes, then build them through an Engine or directly through
 * SceneBuilder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/scene/loader.h"
#include "physics_test_util.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

class PhysicsSceneFile : public ::testing::Test {
 protected:
  Assets assets;  // the test's own asset folder
  void SetUp() override {
    // Process id plus test name keeps runs that happen at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("qx_physics_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    Write("sprites.json", "{}");
    assets.SetRoot(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  fs::path dir;
};

TEST_F(PhysicsSceneFile, ShorthandsBindColliderAndBodyAndTheSceneSetsGravity) {
  Write("scenes/Drop.json", R"({"gravity": [0, -200], "objects": [
    {"name": "ball", "pos": [0, 0], "size": [80, 80],
     "collider": {"shape": "Circle", "bounciness": 0.5},
     "body": {"bodyType": "Dynamic", "freezeRotation": true, "linearDrag": 0}},
    {"name": "area", "pos": [300, 0],
     "collider": {"isTrigger": true, "shape": "Polygon", "points": [[0, 0], [100, 0], [50, 80]]}}
  ]})");
  Engine e(assets.Root());
  ASSERT_TRUE(e.LoadSceneNow("Drop"));
  auto* ball = e.Find("ball");
  auto* col = ball->GetComponent<Collider2D>();
  auto* rb = ball->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(col && rb);
  EXPECT_EQ(col->shape, ColliderShape::Circle);
  EXPECT_FLOAT_EQ(col->bounciness, 0.5f);
  // The scene key is freezeRotation, while the field it sets is fixedRotation.
  EXPECT_TRUE(rb->fixedRotation);
  auto* area = e.Find("area")->GetComponent<Collider2D>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isTrigger);
  EXPECT_EQ(area->points.size(), 3u);
  // Position [300, 0] counts from the canvas centre, so the area sits at (840, 960). The probe is
  // at local (50, 20), inside the triangle, which spans x 12.5 to 87.5 at that height.
  EXPECT_EQ(e.GetSystem<PhysicsSystem>()->OverlapPoint({540 + 350, 960 + 20}), area);
  Steps(e, 50);
  // Velocity is updated before position, so step k falls k times 200 * 0.02 * 0.02 = 0.08 units.
  // Fifty steps sum to 0.08 * 1275 = 102, leaving y at 858.
  EXPECT_NEAR(ball->Position().y, 960 - 200 * 0.02f * 0.02f * 50 * 51 / 2, 0.5f);
}

TEST_F(PhysicsSceneFile, AnUnknownShapeNameFailsNamingFileObjectAndField) {
  Write("scenes/Bad.json", R"({"objects": [{"name": "rock", "collider": {"shape": "Hexagon"}}]})");
  std::string error;
  EXPECT_EQ(SceneBuilder::BuildScene(assets, "Bad", error), nullptr);
  EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
  EXPECT_NE(error.find("rock"), std::string::npos) << error;
  EXPECT_NE(error.find("shape"), std::string::npos) << error;
  EXPECT_NE(error.find("Box, Circle, Polygon"), std::string::npos) << error;
}

}  // namespace
}  // namespace qx::test
