// The daily gift: the more-than-a-day rule, a clock set back, a stored time that does not parse,
// a zone change between two gifts, and one payment per claim.
#include <cstdlib>
#include <ctime>

#include "engine/platform/prefs.h"
#include "game/core/gift_time.h"
#include "game/core/pref_keys.h"
#include "game/ui/daily_gift_panel.h"
#include "game/ui/gift_countdown.h"
#include "tests/game/ui/panels_fixture.h"

namespace qx::test {
namespace {

using std::chrono::seconds;

/// Runs a body with the process's zone set to `tz`, then puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    // The value is copied before setenv runs, since setenv may invalidate the pointer that getenv
    // returned. had_ tells a TZ that was unset from one that was set but empty, so the destructor
    // can restore either state.
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", tz, 1);
    // The C library keeps the zone it last read, so each change to TZ is followed by tzset.
    tzset();
  }
  void Switch(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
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

const Clock::time_point kLast = Clock::from_time_t(1740830400);  // 2025-03-01 12:00 UTC

// The limit is strict: 86400 seconds after the last gift is still too early and 86401 is due.
// Negative offsets stand for a clock set back to before the last gift. They are not due however
// large they are, so turning the clock back earns nothing.
TEST(GiftDue, NeedsMoreThanOneDay) {
  ZoneScope zone("UTC");
  struct Case {
    long long after;
    bool due;
  } cases[] = {{0, false},    {23 * 3600, false}, {86399, false}, {86400, false},
               {86401, true}, {3 * 86400, true},  {-3600, false}, {-5 * 86400, false}};
  const std::string stored = EncodeGiftTime(kLast);
  for (auto& c : cases) EXPECT_EQ(GiftDue(stored, kLast + seconds(c.after)), c.due) << c.after << " s after";
}

// An unreadable time counts as no gift taken, so a damaged entry can't lock the player out. The
// whole string has to be a number that fits: "12abc" is not read as 12, and the 23-digit value is
// too large for 64 bits.
TEST(GiftDue, NoStoredTimeOrOneThatDoesNotParseIsDue) {
  EXPECT_TRUE(GiftDue(std::nullopt, kLast));
  for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999999"}) EXPECT_TRUE(GiftDue(bad, kLast)) << bad;
}

// POSIX zone strings count hours west of UTC as positive, so "UTC-9" is nine hours ahead and
// "UTC+5" five behind. The local clock drops 14 hours between the two, and a plain difference of
// local times would show 10 hours after a full day. The limit must still fall at 86400 seconds
// passed.
TEST(GiftDue, AZoneChangeBetweenGiftsCountsTheTimeThatPassed) {
  ZoneScope zone("UTC-9");
  const std::string stored = EncodeGiftTime(kLast);
  zone.Switch("UTC+5");
  EXPECT_FALSE(GiftDue(stored, kLast + seconds(86399)));
  EXPECT_FALSE(GiftDue(stored, kLast + seconds(86400)));
  EXPECT_TRUE(GiftDue(stored, kLast + seconds(86401)));
}

TEST(GiftTimeLeft, NeverMoreThanADay) {
  struct Case {
    const char* name;
    const char* zone;
    std::string stored;
    Clock::time_point now;
    std::optional<std::string> left;
  };
  ZoneScope zone("UTC");
  // 2025-11-02 01:30 EDT; half an hour later the clocks read 01:00 EST.
  const Clock::time_point beforeFallBack = Clock::from_time_t(1762061400);
  // The stored times are encoded here, while the zone is still UTC; just the GiftTimeLeft call
  // runs in the case's own zone. In the fall-back case the local clock reads 30 minutes earlier
  // than at the gift, which would leave 24:30:00, so the cap brings it to 24:00:00.
  const Case cases[] = {
      {"just taken", "UTC", EncodeGiftTime(kLast), kLast, "24:00:00"},
      {"an hour later", "UTC", EncodeGiftTime(kLast), kLast + seconds(3600), "23:00:00"},
      {"taken a year ahead of the clock", "UTC", EncodeGiftTime(kLast + seconds(365 * 86400)), kLast, "24:00:00"},
      {"every bit set", "UTC", "-1", kLast, "24:00:00"},
      {"the clocks fell back since", "EST5EDT,M3.2.0,M11.1.0", EncodeGiftTime(beforeFallBack),
       beforeFallBack + seconds(1800), "24:00:00"},
      {"due", "UTC", EncodeGiftTime(kLast), kLast + seconds(86401), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zone.Switch(c.zone);
    EXPECT_EQ(GiftTimeLeft(c.stored, c.now), c.left);
  }
}

using GiftPanelTest = PanelsTest;

// NextDue gives the seconds until the shown text changes, not until the gift is due. A quarter
// second after the gift that is 0.75, and on a whole second it is a full 1.0. With no gift taken,
// or one already due, there is no countdown and the answer is kNeverDue.
TEST_F(GiftPanelTest, TheCountdownIsNextDueWhenItsSecondGoesDown) {
  struct FixedClock : TestServices {
    Clock::time_point now;
    Clock::time_point Now() const override { return now; }
  } clock;
  ctx().SetServices(&clock);
  ZoneScope zone("UTC");
  struct Case {
    const char* name;
    bool taken;
    Clock::duration since;
    double due;
  };
  using std::chrono::milliseconds;
  const Case cases[] = {
      {"no gift taken", false, {}, kNeverDue},
      {"a quarter second after the gift", true, milliseconds(250), 0.75},
      {"on a whole second", true, seconds(3600), 1.0},
      {"half a second before it is due", true, seconds(86400) - milliseconds(500), 0.5},
      {"due", true, seconds(86401), kNeverDue},
  };
  // A countdown of this game: it reads the game's store and clock.
  GiftCountdown& countdown = *engine->CreateObject("countdown")->AddComponent<GiftCountdown>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.taken)
      store.SetString(keys::lastGiftTime.name, EncodeGiftTime(kLast));
    else
      store.DeleteKey(keys::lastGiftTime.name);
    clock.now = kLast + c.since;
    const double due = countdown.NextDue();
    if (c.due == kNeverDue) {
      EXPECT_EQ(due, kNeverDue);
      continue;
    }
    EXPECT_NEAR(due, c.due, 1e-6);
    // The shown time changes at that moment, not before.
    const auto shown = GiftTimeLeft(EncodeGiftTime(kLast), clock.now);
    // The clock stops one millisecond short of the promised moment, where the text must be
    // unchanged. The two milliseconds added next put it one millisecond past, where the text must
    // differ.
    clock.now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due - 1e-3));
    EXPECT_EQ(GiftTimeLeft(EncodeGiftTime(kLast), clock.now), shown);
    clock.now += milliseconds(2);
    EXPECT_NE(GiftTimeLeft(EncodeGiftTime(kLast), clock.now), shown);
  }
  // The fixed clock is a local of this test, so the fixture's services go back in before it is
  // destroyed and the context would be left pointing at it.
  ctx().SetServices(&services);
}

// The balance starts at 50 and the gift pays 10, so it must read 60 after the double tap and still
// 60 at the end. The pauses in between, and closing and reopening the panel, must not make the
// gift claimable again.
TEST_F(GiftPanelTest, OneClaimPaysOnceHoweverOftenItIsTappedOrTheAppPauses) {
  Open(0);
  GiftPanel* gift = GiftPanel::instance(ctx()).Get();
  ASSERT_NE(gift, nullptr);
  gift->Open();
  Frames(40);
  EXPECT_TRUE(engine->Find("content")->activeSelf());
  gift->OpenGift();
  gift->OpenGift();
  EXPECT_EQ(gm->coins(), 60);
  EXPECT_TRUE(store.HasKey("lastGiftTime"));
  for (int i = 0; i < 3; ++i) {
    services.OnPause.Invoke(true);
    services.OnPause.Invoke(false);
    Frames(1);
  }
  gift->Close();
  Frames(40);
  gift->Open();
  Frames(40);
  gift->OpenGift();
  EXPECT_EQ(gm->coins(), 60);
  EXPECT_FALSE(engine->Find("content")->activeSelf());
  EXPECT_TRUE(engine->Find("comeBackTomorrow")->activeSelf());
}

// Hidden, the card waits at 1920 / 2 + 500 = 1460, above the screen, and slides down to 0.
TEST_F(GiftPanelTest, CardWaitsAboveAndHidesTheBoxASecondAfterTheGiftOpens) {
  Open(0);
  GiftPanel* gift = GiftPanel::instance(ctx()).Get();
  EXPECT_FLOAT_EQ(gift->hiddenY(), 1920 * 0.5f + 500);
  gift->Open();
  Frames(40);
  EXPECT_NEAR(gift->popUp.Get()->rect.anchoredPosition.y, 0, 0.01);
  gift->OpenGift();
  // The two checks sit on either side of the one-second delay: at 60 frames a second, 55 frames
  // are about 0.92 s and 65 are about 1.08 s.
  Frames(55);
  EXPECT_TRUE(engine->Find("giftUp")->activeSelf());
  Frames(10);
  EXPECT_FALSE(engine->Find("giftUp")->activeSelf());
  EXPECT_FALSE(engine->Find("giftDown")->activeSelf());
}

}  // namespace
}  // namespace qx::test
