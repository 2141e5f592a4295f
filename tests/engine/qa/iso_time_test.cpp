/*
 * Checks ParseIsoTime, which turns a date or date and time into a clock value and returns false
 * for text it can't accept. Times with a zone are compared as instants; times without one are
 * converted back through the system's local zone.
 */
#include "engine/qa/iso_time.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace std::chrono;

TEST(QaIsoTime, FixedOffsetsGiveTheSameInstant) {
  Clock::time_point a, b, c;
  // All three are 09:30 UTC: 12:30 less three hours, and 04:30 plus five. The third also leaves
  // out the seconds.
  ASSERT_TRUE(ParseIsoTime("2024-03-01T09:30:00Z", a));
  ASSERT_TRUE(ParseIsoTime("2024-03-01T12:30:00+03:00", b));
  ASSERT_TRUE(ParseIsoTime("2024-03-01T04:30-05:00", c));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_EQ(duration_cast<seconds>(a.time_since_epoch()).count(), 1709285400);
}

TEST(QaIsoTime, LocalTimesFollowTheSystemZone) {
  Clock::time_point t;
  ASSERT_TRUE(ParseIsoTime("2024-03-01T09:30:15", t));
  std::time_t tt = Clock::to_time_t(t);
  // Going back through localtime_r keeps the test independent of the machine's time zone. A date
  // alone means local midnight.
  std::tm local{};
  localtime_r(&tt, &local);
  EXPECT_EQ(local.tm_hour, 9);
  EXPECT_EQ(local.tm_min, 30);
  EXPECT_EQ(local.tm_sec, 15);
  ASSERT_TRUE(ParseIsoTime("2024-03-02", t));
  tt = Clock::to_time_t(t);
  localtime_r(&tt, &local);
  EXPECT_EQ(local.tm_mday, 2);
  EXPECT_EQ(local.tm_hour, 0);
}

TEST(QaIsoTime, RejectsMalformedAndOutOfRangeTimes) {
  // 2023 isn't a leap year, so its 29 February is refused.
  for (const char* bad :
       {"", "tomorrow", "2024-13-01", "2023-02-29", "2024-03-01T24:00", "2024-03-01T10:60", "2024-03-01T10", "2024-3-1",
        "2024-03-01T10:00:00+3", "2024-03-01T10:00:00Zulu", "2024-03-01X10:00"}) {
    Clock::time_point t;
    EXPECT_FALSE(ParseIsoTime(bad, t)) << bad;
  }
}

}  // namespace
}  // namespace qx
