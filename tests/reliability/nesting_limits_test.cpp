// Scene and template files that contain themselves or nest without end: each is refused with an
// error naming the file and the templates, never a stack overflow or a runaway allocation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Writes small scene and template files into a folder of its own and checks that loading accepts
// nesting up to its limits and refuses what goes past them. SetUp points assets at that folder, so
// the name given to Template is the one other files use to refer to it. Tests then load through
// Instantiate, InstantiateTemplate or CheckFile and look for the limit's own wording in the error,
// which shows that the intended check stopped the load and not some other failure.
class NestingLimits : public ::testing::Test {
 protected:
  Assets assets;  // the test's own asset folder
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qx-nesting-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "templates");
    fs::create_directories(root_ / "scenes");
    assets.SetRoot(root_.string());
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    fs::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before a test loads it.
  void Template(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "templates" / (name + ".json")) << json;
  }
  // Each call overwrites the same Deep.json, so a scene has to be checked before the next one is
  // written.
  std::string Scene(const std::string& json) {
    auto path = (root_ / "scenes" / "Deep.json").string();
    std::ofstream(path) << json;
    return path;
  }
  // For templates that must fail: a non-null result fails the test. The parent dies on return, so
  // only the error text is handed back.
  std::string Instantiate(const std::string& name) {
    Object parent("parent");
    std::string error;
    EXPECT_EQ(SceneBuilder::InstantiateTemplate(assets, name, &parent, error), nullptr) << name;
    return error;
  }
  // Objects nested `depth` levels inside the scene.
  static std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += R"({"name": "n)" + std::to_string(i) + R"(", "children": [)";
      close += "]}";
    }
    // The innermost object has no children, so the last 15 characters of open (the children key
    // and its bracket) and the first "]}" of close are cut. Nested(1) gives {"objects": [{"name":
    // "n0"}]}. The depth must be at least 1, since substr(2) throws on an empty close.
    return R"({"objects": [)" + open.substr(0, open.size() - 15) + "}" + close.substr(2) + "]}";
  }

  fs::path root_;
};

TEST_F(NestingLimits, TemplateCyclesAreRefusedNamingTheTemplates) {
  Template("Apple", R"({"name": "Apple", "children": [{"name": "leaf"}, {"template": "Apple"}]})");
  Template("Ping", R"({"children": [{"template": "Pong"}]})");
  Template("Pong", R"({"children": [{"name": "x", "children": [{"template": "Ping"}]}]})");
  Template("Self", R"({"template": "Self"})");
  // Marker is not part of the loop itself; it only leads into the one between Ping and Pong.
  Template("Marker", R"({"children": [{"template": "Ping"}]})");
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {
      {"Apple", R"(template "Apple" contains itself: "Apple" -> "Apple")"},
      {"Ping", R"("Ping" -> "Pong" -> "Ping")"},
      {"Self", R"(template "Self" contains itself)"},
      {"Marker", R"("Ping" -> "Pong" -> "Ping")"},
  };
  for (auto& c : cases) {
    std::string error = Instantiate(c.name);
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find("templates/"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(SceneBuilder::CheckFile(assets, Scene(R"({"objects": [{"template": "Ping"}]})"), false, error));
  EXPECT_NE(error.find(R"("Ping" -> "Pong" -> "Ping")"), std::string::npos) << error;
}

TEST_F(NestingLimits, ATemplateUsedTwiceSideBySideIsNoCycle) {
  Template("Leaf", R"({"name": "Leaf"})");
  // Leaf appears twice among siblings and once a level deeper, but never inside itself. A check
  // that refused every template it had met before would fail here.
  Template("Tree",
           R"({"children": [{"template": "Leaf"}, {"template": "Leaf"}, {"children": [{"template": "Leaf"}]}]})");
  Object parent("parent");
  std::string error;
  EXPECT_NE(SceneBuilder::InstantiateTemplate(assets, "Tree", &parent, error), nullptr) << error;
}

TEST_F(NestingLimits, NestingDepthIsCapped) {
  std::string error;
  // 64 objects take only 129 levels of JSON, as each adds an object and an array, so the parser's
  // cap of 256 stays out of the way.
  EXPECT_TRUE(SceneBuilder::CheckFile(assets, Scene(Nested(64)), false, error)) << error;
  EXPECT_FALSE(SceneBuilder::CheckFile(assets, Scene(Nested(65)), false, error));
  EXPECT_NE(error.find("objects nest deeper than 64 levels"), std::string::npos) << error;
  EXPECT_NE(error.find("Deep.json"), std::string::npos) << error;

  // The 257th bracket is the first one past the cap, hence column 257.
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(ParseJson(deep, "Deep.json", error));
  EXPECT_NE(error.find("Deep.json: line 1, column 257: nested deeper than 256 levels"), std::string::npos) << error;
  // Here the JSON itself is too deep, so the parser refuses it before objects are counted.
  EXPECT_FALSE(SceneBuilder::CheckFile(assets, Scene(Nested(100000)), false, error));
  EXPECT_NE(error.find("nested deeper than 256"), std::string::npos) << error;
}

TEST_F(NestingLimits, TemplatesThatMultiplyAreStoppedAtTheObjectCap) {
  // Each level holds the next one twice: 2^30 objects if nothing stopped it.
  for (int i = 0; i < 30; ++i) {
    std::string next = "{\"template\": \"T" + std::to_string(i + 1) + "\"}";
    Template("T" + std::to_string(i), "{\"children\": [" + next + ", " + next + "]}");
  }
  // Ends the chain, so there is no cycle, and 31 templates are fewer than the 64 levels allowed.
  // That leaves the object cap to stop the load.
  Template("T30", R"({"name": "end"})");
  std::string error = Instantiate("T0");
  EXPECT_NE(error.find("more than 100000 objects in one load"), std::string::npos) << error;
}

}  // namespace
}  // namespace qx
