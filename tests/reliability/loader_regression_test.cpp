// Files the fuzzers found that stopped the game with an uncaught exception; each must now fail with
// a message naming the file (and object and field where there is one).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/loader.h"

namespace qx {
namespace {

TEST(JsonNumberTooLarge, IsAnErrorNamingTheFile) {
  for (const char* text : {R"({"videoSeconds": 5e555})", "[4e342]", "-1e99999"}) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, "services.json", error)) << text;
    EXPECT_EQ(error.rfind("services.json: ", 0), 0u) << error;
  }
}

TEST(SceneFileOfWrongTypes, FailsWithFileObjectAndField) {
  struct Case {
    const char* json;
    bool isTemplate;
    const char* named;
  } cases[] = {
      {R"({"name": "Panel", "children": [{"name": [340, 840]}]})", true, "object \"Panel\": field \"name\""},
      {R"({"name": ["Panel"]})", true, "field \"name\""},
      {R"({"objects": [{"name": {"a": 1}}]})", false, "field \"name\""},
  };
  Log::SetQuiet(true);
  auto path = (std::filesystem::temp_directory_path() / "qx-reliability-Fuzz.json").string();
  Assets assets;
  for (auto& c : cases) {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(c.json, f);
    std::fclose(f);
    std::string error;
    EXPECT_FALSE(SceneBuilder::CheckFile(assets, path, c.isTemplate, error)) << c.json;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
  std::filesystem::remove(path);
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace qx
