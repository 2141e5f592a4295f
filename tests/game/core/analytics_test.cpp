/*
 * Checks how analytics events are named and written out. Level names join a prefix and a
 * zero-padded number. Events go out through two calls that tag them with different back ends, and
 * are then read back from analytics.jsonl and from the in-memory list of sent events.
 */
#include "game/core/analytics.h"

#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

TEST(Analytics, LevelNamesCarryTheLevelNumberWithAtLeastThreeDigits) {
  struct Case {
    int levelIndex;
    const char* want;
  };
  // The name carries the number the player sees: index + 1.
  const Case cases[] = {{0, "Hint_Level_001"},  {6, "Hint_Level_007"},  {11, "Hint_Level_012"},
                        {98, "Hint_Level_099"}, {99, "Hint_Level_100"}, {999, "Hint_Level_1000"}};
  // Three digits is a minimum width: 7 is padded to 007, while 1000 keeps its four digits.
  for (const auto& c : cases) EXPECT_EQ(Analytics::LevelName("Hint_Level_", c.levelIndex + 1), c.want);
  EXPECT_EQ(Analytics::LevelName("Skip_Level_", 1000), "Skip_Level_1000");
}

class AnalyticsFileTest : public GameTest {};

TEST_F(AnalyticsFileTest, EveryEventIsAJsonLineInTheDataFolder) {
  Analytics::CustomEvent("LevelStarted", {{"Level", 6}});
  Analytics::LogEvent("c_rewarded_end_screen");
  auto text = ReadTextFile((root / "analytics.jsonl").string());
  ASSERT_TRUE(text.has_value());
  std::vector<Json> lines;
  size_t start = 0;
  // Only text ended by a newline is taken, so an event written without one would make the count
  // below fail.
  for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(Json::parse(text->substr(start, end - start)));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["backEnd"], "engine");
  EXPECT_EQ(lines[0]["name"], "LevelStarted");
  EXPECT_EQ(lines[0]["params"]["Level"], 6);
  EXPECT_EQ(lines[1]["backEnd"], "app");
  EXPECT_EQ(lines[1]["name"], "c_rewarded_end_screen");
  EXPECT_TRUE(lines[1]["params"].empty());
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"LevelStarted", "c_rewarded_end_screen"}));
}

}  // namespace
}  // namespace qx::test
