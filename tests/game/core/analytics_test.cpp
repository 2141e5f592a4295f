/*
 * Checks the level names built for analytics and the events it records, in a file and in memory.
 * CustomEvent and LogEvent each append one JSON line and differ in the "backEnd" they write. A
 * full file is moved aside and a new one begun, while memory holds a limited number of recent
 * events beside a running total.
 */
#include "game/core/analytics.h"

#include <filesystem>

#include "engine/core/run_records.h"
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
  // Short numbers are padded, so index 6 gives "007"; index 999 gives "1000", with no digit cut
  // off.
  for (const auto& c : cases) EXPECT_EQ(Analytics::LevelName("Hint_Level_", c.levelIndex + 1), c.want);
  EXPECT_EQ(Analytics::LevelName("Skip_Level_", 1000), "Skip_Level_1000");
}

class AnalyticsFileTest : public GameTest {};

TEST_F(AnalyticsFileTest, EveryEventIsAJsonLineInTheDataFolder) {
  Analytics::In(ctx()).CustomEvent("LevelStarted", {{"Level", 6}});
  Analytics::In(ctx()).LogEvent("c_rewarded_end_screen");
  auto text = ReadTextFile((root / "analytics.jsonl").string());
  ASSERT_TRUE(text.has_value());
  std::vector<Json> lines;
  size_t start = 0;
  // Takes only text that ends in a newline, so an event without one would make the count below
  // fall short.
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

TEST_F(AnalyticsFileTest, ALongRunKeepsTheFileAndTheRecordBounded) {
  // Three times the in-memory limit, so older events have to be dropped.
  const size_t many = Analytics::kMaxKept * 3;
  for (size_t i = 0; i < many; ++i) Analytics::In(ctx()).CustomEvent("LevelStarted", {{"Level", int(i)}});
  std::error_code ec;
  const auto current = fs::file_size(root / "analytics.jsonl", ec);
  ASSERT_FALSE(ec) << ec.message();
  const auto previous = fs::file_size(root / "analytics.1.jsonl", ec);
  ASSERT_FALSE(ec) << "a full file is moved aside: " << ec.message();
  // The extra 200 bytes leave room for a line that crosses the limit.
  EXPECT_LE(current, Analytics::kMaxFileBytes + 200);
  EXPECT_LE(previous, Analytics::kMaxFileBytes + 200);
  EXPECT_LE(Analytics::In(ctx()).Sent().size(), Analytics::kMaxKept);
  EXPECT_EQ(Analytics::In(ctx()).SentTotal(), many);
  EXPECT_EQ(Analytics::In(ctx()).Sent().back().params.at("Level"), AnalyticsValue(int(many - 1)));
  // The newest event is the file's last line.
  auto text = ReadTextFile((root / "analytics.jsonl").string());
  ASSERT_TRUE(text.has_value());
  // Starts before the final newline: in "a\nb\n" the search begins at index 2, finds the newline
  // at 1, and the rest is "b\n".
  const size_t last = text->rfind('\n', text->size() - 2);
  EXPECT_EQ(Json::parse(text->substr(last + 1))["params"]["Level"], int(many - 1));

  SetKeepRunRecords(false);
  Analytics::In(ctx()).LogEvent("c_rewarded_end_screen");
  // Switched back before the check, since the setting is not tied to this test's context.
  SetKeepRunRecords(true);
  EXPECT_EQ(Analytics::In(ctx()).SentTotal(), many) << "a player's run keeps no events in memory";
}

}  // namespace
}  // namespace qx::test
