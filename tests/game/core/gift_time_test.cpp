/*
 * Checks the conversions between clock moments, 100 ns ticks counted from year one, and the
 * decimal text a gift time is stored as. Encoding goes from moment to ticks to text and decoding
 * goes back, clamping moments the clock cannot hold and refusing text that is not a whole signed
 * 64-bit number. The zone tests change the process-wide TZ variable through a guard, so the stored
 * text can be shown to ignore it and LocalTicks to follow it. The typed tests at the end repeat
 * the arithmetic for four clock units.
 */
#include "game/core/gift_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace qx::test {
namespace {

using namespace std::chrono;

// Builds a UTC moment from a calendar day and a time of day, midnight by default. sys_days counts
// without the TZ setting, so the result is the same under any ZoneGuard.
Clock::time_point At(year_month_day day, hours h = hours(0), minutes m = minutes(0), seconds s = seconds(0)) {
  return Clock::time_point(sys_days(day).time_since_epoch() + h + m + s);
}

// Sets TZ for the test and puts the old value back.
class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    // The old value is copied because the storage getenv points to may change at the next setenv.
    // The comma puts both assignments under the if.
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", zone, 1);
    // The C library keeps its own copy of the zone rules, so they are read again after each change
    // of TZ.
    tzset();
  }
  ~ZoneGuard() {
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(GiftTime, EncodesAndDecodesKnownMoments) {
  struct Case {
    const char* name;
    Clock::time_point t;
    const char* text;
  };
  // The text is the tick count minus 2^63: for 2020-01-01, 637134336000000000 -
  // 9223372036854775808 = -8586237700854775808.
  const Case cases[] = {
      {"2020-01-01 00:00:00 UTC", At(2020y / 1 / 1), "-8586237700854775808"},
      {"1900-03-01 12:00:00 UTC", At(1900y / 3 / 1, hours(12)), "-8624054548854775808"},
      {"1969-12-31 23:59:59 UTC", At(1969y / 12 / 31, hours(23), minutes(59), seconds(59)), "-8602016068864775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeGiftTime(c.t), c.text);
    auto back = DecodeGiftTime(c.text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.t);
  }
}

TEST(GiftTime, TicksBeforeNineteenSeventyRoundDown) {
  Clock::time_point epoch{};
  EXPECT_EQ(UtcTicks(epoch), 621'355'968'000'000'000);
  // Half a tick before 1970 belongs to the tick before it. Division that rounds toward zero would
  // give the 1970 tick itself.
  EXPECT_EQ(UtcTicks(epoch - nanoseconds(50)), 621'355'967'999'999'999);
  EXPECT_EQ(UtcTicks(epoch - seconds(1)), 621'355'967'990'000'000);
}

TEST(GiftTime, TheStoredTextDoesNotDependOnTheTimeZone) {
  std::string utc;
  {
    // The block ends this guard before the next zone is set.
    ZoneGuard zone("UTC0");
    utc = EncodeGiftTime(At(2020y / 1 / 1));
  }
  ZoneGuard zone("TST-3");
  EXPECT_EQ(EncodeGiftTime(At(2020y / 1 / 1)), utc);
}

TEST(GiftTime, LocalTicksAddTheZoneOffsetInForceAtThatMoment) {
  struct Case {
    const char* zone;
    Clock::time_point t;
    int offsetHours;
  };
  // POSIX zone strings count the hours west of UTC, so TST-3 is three hours ahead and WST+5 five
  // behind. The last two cases share a zone but give -5 in January and -4 in July, so the offset
  // has to be looked up for the moment itself, not for today.
  const Case cases[] = {
      {"UTC0", At(2020y / 1 / 1), 0},
      {"TST-3", At(2020y / 1 / 1), 3},
      {"WST+5", At(2020y / 1 / 1), -5},
      {"EST5EDT,M3.2.0,M11.1.0", At(2020y / 1 / 15), -5},
      {"EST5EDT,M3.2.0,M11.1.0", At(2020y / 7 / 1), -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    ZoneGuard zone(c.zone);
    EXPECT_EQ(LocalTicks(c.t) - UtcTicks(c.t), int64_t(c.offsetHours) * 3600 * kTicksPerSecond);
    // What the daily gift does with a stored value: decode, then read it as local time.
    auto back = DecodeGiftTime(EncodeGiftTime(c.t));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(LocalTicks(*back), LocalTicks(c.t));
  }
}

TEST(GiftTime, TextThatIsNotAWholeSigned64BitNumberFailsToDecode) {
  // A number followed by other characters fails as a whole instead of giving its leading digits.
  // The last entry is one below the smallest 64-bit value.
  for (const char* junk :
       {"", "abc", "12x", " 1", "1 ", "-", "1.5", "0x10", "99999999999999999999", "-9223372036854775809"}) {
    SCOPED_TRACE(junk);
    EXPECT_FALSE(DecodeGiftTime(junk).has_value());
  }
}

TEST(GiftTime, MomentsBeyondTheClocksRangeClampToItsEnds) {
  // A 64-bit clock in nanoseconds reaches from 1677 to 2262, so neither text below fits it. The
  // bounds of 1700 and 2200 leave room for the clamp to land anywhere near the ends.
  auto yearOne = DecodeGiftTime("-9223372036854775808");  // tick 0: 0001-01-01
  ASSERT_TRUE(yearOne.has_value());
  EXPECT_LT(*yearOne, At(1700y / 1 / 1));
  auto farFuture = DecodeGiftTime("-4611686018427387905");  // every tick bit set: about year 14615
  ASSERT_TRUE(farFuture.has_value());
  EXPECT_GT(*farFuture, At(2200y / 1 / 1));
}

// Whatever unit the system clock counts in (100 ns on Windows, 1 us in browsers and libc++, 1 ns
// with libstdc++), a stored gift time decodes to the moment it names.
template <class D>
class GiftTimeInClockUnit : public ::testing::Test {};
using ClockUnits =
    ::testing::Types<nanoseconds, microseconds, duration<int64_t, std::ratio<1, 10'000'000>>, milliseconds>;
TYPED_TEST_SUITE(GiftTimeInClockUnit, ClockUnits);

TYPED_TEST(GiftTimeInClockUnit, StoredTicksDecodeToTheMomentTheyName) {
  using D = TypeParam;
  struct Case {
    const char* name;
    int64_t ticks;
    sys_seconds want;
  };
  // These are whole seconds, which each of the four units holds exactly, so the way back to ticks
  // can be checked for equality.
  const Case cases[] = {
      {"1970-01-01", 621'355'968'000'000'000, sys_days(1970y / 1 / 1)},
      {"2020-01-01", 637'134'336'000'000'000, sys_days(2020y / 1 / 1)},
      {"2027-01-02 08:00", 639'344'448'000'000'000 + 8 * 3600 * kTicksPerSecond, sys_days(2027y / 1 / 2) + hours(8)},
      {"1969-12-31 23:59:59", 621'355'967'990'000'000,
       sys_days(1969y / 12 / 31) + hours(23) + minutes(59) + seconds(59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const D got = SinceUnixEpoch<D>(c.ticks);
    EXPECT_EQ(got, duration_cast<D>(c.want.time_since_epoch()));
    EXPECT_EQ(TicksSinceYearOne(got), c.ticks);
  }
}

TYPED_TEST(GiftTimeInClockUnit, TheEndsOfTheStoredRangeStayInOrder) {
  using D = TypeParam;
  // The largest count that fits in 62 bits, the same one the far-future text above decodes from.
  const int64_t lastTick = (int64_t(1) << 62) - 1;  // about year 14615
  const D yearOne = SinceUnixEpoch<D>(0), farFuture = SinceUnixEpoch<D>(lastTick);
  EXPECT_LT(yearOne, duration_cast<D>(sys_days(1700y / 1 / 1).time_since_epoch()));
  EXPECT_GT(farFuture, duration_cast<D>(sys_days(2200y / 1 / 1).time_since_epoch()));
  // Between the ends every moment of this century decodes in order (a clamp that overflows sends
  // them all to 1970).
  EXPECT_LT(SinceUnixEpoch<D>(637'134'336'000'000'000), SinceUnixEpoch<D>(639'344'448'000'000'000));
  EXPECT_GE(TicksSinceYearOne(yearOne), 0);
  EXPECT_LE(TicksSinceYearOne(farFuture), lastTick);
  // D::max() in milliseconds is far more than 64 bits of ticks can hold, so the result has to be
  // bounded before the multiplication by 10,000 overflows.
  EXPECT_LE(TicksSinceYearOne(D::max()), lastTick);
  EXPECT_GE(TicksSinceYearOne(D::min()), 0);
}

}  // namespace
}  // namespace qx::test
