// A component entry of a scene file may start disabled.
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

// Counts its own callbacks, so the test can tell a component that was never run from one that was
// enabled and updated.
class Counter : public Component {
 public:
  int updates = 0, enables = 0;
  void OnUpdate() override { ++updates; }
  void OnEnable() override { ++enables; }
};
QX_COMPONENT(Counter);

TEST(DisabledComponent, StartsDisabledAndRunsOnceEnabled) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("qx_disabled_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  // Object "a" is valid; "b" gives "enabled" as a string, and that one wrong type makes the whole
  // scene build return null.
  std::ofstream(dir / "scenes" / "Off.json") << R"({"objects": [{"name": "a", "components": [
      {"type": "Counter", "enabled": false}]}, {"name": "b", "components": [{"type": "Counter", "enabled": "no"}]}]})";
  std::ofstream(dir / "scenes" / "Good.json") << R"({"objects": [{"name": "a", "components": [
      {"type": "Counter", "enabled": false}]}]})";
  {
    // The inner scope ends the engine's life before its asset folder is deleted.
    Engine e(dir.string());
    std::string error;
    EXPECT_EQ(SceneBuilder::BuildScene(e.context().assets(), "Off", error), nullptr);
    EXPECT_NE(error.find("Counter.enabled"), std::string::npos) << error;
    ASSERT_TRUE(e.LoadSceneNow("Good"));
    auto* c = e.Find("a")->GetComponent<Counter>();
    e.Frame(1 / 60.f);
    EXPECT_FALSE(c->enabled());
    EXPECT_EQ(c->updates, 0);
    // Loading a disabled component must not count as enabling it. OnEnable is expected once, by
    // the end of the frame that follows SetEnabled(true).
    EXPECT_EQ(c->enables, 0);
    c->SetEnabled(true);
    e.Frame(1 / 60.f);
    EXPECT_EQ(c->enables, 1);
    EXPECT_EQ(c->updates, 1);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qx
