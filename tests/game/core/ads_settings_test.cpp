/*
 * Checks how ad settings are read from the config file, what replaces missing or bad values, and
 * how often a problem is logged. The fixture collects log lines above Info level while a test
 * writes a file, calls the loaders and compares both result and log. Within one game a repeated
 * problem stays silent, so seeing it again takes a Restart.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/core/ads.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class AdSettingsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Added after the base set-up, so lines logged while the first game starts are not collected.
    sink = Log::AddSink([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Info) lines.push_back(text);
    });
  }
  void TearDown() override {
    // Removed before the base ends the game, because the callback writes into this fixture's
    // lines.
    Log::RemoveSink(sink);
    GameTest::TearDown();
  }
  int sink = 0;
  std::vector<std::string> lines;
};

TEST_F(AdSettingsTest, TheBuildsSettingsAreRead) {
  AdSettings s = LoadAdSettings(ctx());
  EXPECT_EQ(s.mobileAppId, "local-mobile-app");
  EXPECT_EQ(s.mobileRewardedUnitId, "local-mobile-rewarded");
  EXPECT_EQ(s.mediationAppKey, "local-mediation-key");
  EXPECT_FLOAT_EQ(s.videoSeconds, 5);
  EXPECT_FLOAT_EQ(s.loadSeconds, 0.3f);
  ServiceLinks l = LoadServiceLinks(ctx());
  EXPECT_EQ(l.feedbackMail, "feedback@quandrix.example");
  EXPECT_EQ(l.storePackage, "com.quandrix.game");
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AdSettingsTest, MissingOrBadValuesKeepTheDefaultsWithOneLogLine) {
  struct Case {
    const char* name;
    const char* file;                 // nullptr: no file
    std::vector<std::string> logged;  // each must appear in the one line
    AdSettings want;
  };
  AdSettings defaults{"local-mobile-app", "local-mobile-rewarded", "local-mediation-key", 5, 0.3f};
  AdSettings custom = defaults;
  custom.mobileAppId = "my-app";
  custom.videoSeconds = 2;
  // The last case gives two of five keys: both are used, and the other three are named together in
  // one line.
  const Case cases[] = {
      {"no file", nullptr, {"services.json"}, defaults},
      {"not JSON", "{\"mobileAppId\": ", {"services.json", "line"}, defaults},
      {"not an object", "[1, 2]", {"services.json", "object"}, defaults},
      {"some keys",
       R"({"mobileAppId": "my-app", "videoSeconds": 2})",
       {"lacks mobileRewardedUnitId, mediationAppKey, loadSeconds"},
       custom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The set-up copied the build's config folder, so its file has to go before the "no file" case
    // can mean that.
    fs::remove(root / "config" / "services.json");
    if (c.file) WriteConfig(c.file);
    lines.clear();
    AdSettings s = LoadAdSettings(ctx());
    LoadAdSettings(ctx());  // read again: nothing new is logged
    EXPECT_EQ(s.mobileAppId, c.want.mobileAppId);
    EXPECT_EQ(s.mobileRewardedUnitId, c.want.mobileRewardedUnitId);
    EXPECT_EQ(s.mediationAppKey, c.want.mediationAppKey);
    EXPECT_FLOAT_EQ(s.videoSeconds, c.want.videoSeconds);
    EXPECT_FLOAT_EQ(s.loadSeconds, c.want.loadSeconds);
    ASSERT_EQ(lines.size(), 1u);
    for (auto& part : c.logged) EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
  }
}

TEST_F(AdSettingsTest, AValueOfTheWrongKindIsNamedAndIgnored) {
  // A length of -1 is a number but is refused like a wrong type. Three bad values give three
  // lines, in the order checked below, and the good "u" is still used.
  WriteConfig(R"({"mobileAppId": 7, "mobileRewardedUnitId": "u", "mediationAppKey": "k",
                  "videoSeconds": -1, "loadSeconds": "soon"})");
  AdSettings s = LoadAdSettings(ctx());
  EXPECT_EQ(s.mobileAppId, "local-mobile-app");
  EXPECT_EQ(s.mobileRewardedUnitId, "u");
  EXPECT_FLOAT_EQ(s.videoSeconds, 5);
  EXPECT_FLOAT_EQ(s.loadSeconds, 0.3f);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("\"mobileAppId\" must be a string"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"videoSeconds\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("\"loadSeconds\""), std::string::npos) << lines[2];
}

TEST_F(AdSettingsTest, EachRunOfTheGameSaysASettingsProblemOnceForItself) {
  WriteConfig(R"({"mobileAppId": 7})");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run) Restart();  // a new game on the same broken file
    // Cleared after the restart, so just the lines from the three loads are counted.
    lines.clear();
    LoadAdSettings(ctx());
    LoadServiceLinks(ctx());
    LoadAdSettings(ctx());
    // Counts the matching line and not all lines, because the file also lacks other keys, which
    // are reported too.
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("\"mobileAppId\" must be a string") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
  }
}

}  // namespace
}  // namespace qx::test
