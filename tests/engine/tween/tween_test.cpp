/*
 * Drives tweens with fixed time steps and checks the value they write, their state and their
 * callbacks. The fixture owns one TweenManager and a float x; a tween gets a getter and a setter
 * that capture x, so a test can move x behind the tween's back and see when it is read. Options
 * are chained onto the returned pointer before the first Run, and time passes only through Run.
 * Tests keep the pointer when they need to query a tween after it has ended.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace qx {
namespace {

// Steps of 1/8 s add up exactly in binary floating point, so times land on loop boundaries.
constexpr float kTweenStep = 0.125f;

class TweenTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    // Rounds to the nearest whole step: 0.875 s gives 7 steps, while 0.3 s would give 2 and fall
    // short, so pass multiples of 1/8.
    for (int i = 0, n = int(seconds / kTweenStep + 0.5f); i < n; ++i) tweens.Advance(kTweenStep, kTweenStep);
  }
  std::shared_ptr<ValueTween<float>> TweenX(float to, float duration) {
    return tweens.To<float>([this] { return x; }, [this](float v) { x = v; }, to, duration);
  }

  TweenManager tweens;
  float x = 0;
};

struct TimedValue {
  Ease ease;
  float time;
  float expected;
};

TEST_F(TweenTest, ValueAtChosenTimesFollowsTheEase) {
  // Expected values follow from the ease at u = time / 2. OutQuad at 1 s has u = 0.5, giving 1 -
  // 0.5² = 0.75, so 75. OutBack overshoots, hence a value above 100 halfway through. The row at 3
  // s checks that the value holds after the end.
  const TimedValue cases[] = {
      {Ease::Linear, 0.5f, 25}, {Ease::Linear, 1, 50},   {Ease::OutQuad, 1, 75}, {Ease::InQuad, 1, 25},
      {Ease::InOutSine, 1, 50}, {Ease::OutQuad, 2, 100}, {Ease::Linear, 3, 100}, {Ease::OutBack, 1, 108.76975f},
  };
  for (const auto& c : cases) {
    x = 0;
    TweenX(100, 2)->SetEase(c.ease);
    Run(c.time);
    EXPECT_NEAR(x, c.expected, 1e-3f) << EaseName(c.ease) << " at " << c.time;
    // The 0.5 s and 1 s rows leave their tween unfinished; without this it would go on writing x
    // during the next row.
    tweens.KillAll();
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  auto t = TweenX(100, 2);
  EXPECT_EQ(t->GetEase(), Ease::OutQuad);
  Run(1);
  EXPECT_FLOAT_EQ(x, 75);
}

TEST_F(TweenTest, EndsExactlyOnItsEndValueAndCompletesOnce) {
  int completed = 0;
  TweenX(0.3f, 1)->SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
  // Seven steps stop one short of the end; the eighth lands on exactly 1 s.
  Run(0.875f);
  EXPECT_EQ(completed, 0);
  Run(0.125f);
  // An exact comparison on purpose: an end value that is off by a rounding error must fail.
  EXPECT_EQ(x, 0.3f);
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstRunsAfterItsDelay) {
  int reads = 0;
  auto t = tweens.To<float>(
      [&] {
        ++reads;
        return x;
      },
      [&](float v) { x = v; }, 100, 1);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  Run(0.25f);
  x = 50;  // moved by someone else while the tween waits
  // This uses up the delay exactly, with no time left over, and the getter has already run by
  // then. The tween therefore goes from 50 to 100 and stands at 75 half a second later.
  Run(0.25f);
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(t->StartValue(), 50);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 75);
  EXPECT_EQ(reads, 1);
}

TEST_F(TweenTest, StartValueIsNotReadAtCreation) {
  TweenX(100, 1)->SetEase(Ease::Linear);
  // Set after creation, yet it is the start value: 40 + 60 * 0.5 = 70.
  x = 40;
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 70);
}

TEST_F(TweenTest, DelayLeavesTheValueAloneUntilItIsOver) {
  x = 7;
  TweenX(100, 1)->SetDelay(1).SetEase(Ease::Linear);
  Run(0.875f);
  EXPECT_EQ(x, 7);
  Run(0.25f);  // the eighth beyond the delay counts
  EXPECT_NEAR(x, 7 + 93 * 0.125f, 1e-4f);
}

TEST_F(TweenTest, FromReplacesTheGetter) {
  int reads = 0;
  auto t = tweens.To<float>(
      [&] {
        ++reads;
        return x;
      },
      [&](float v) { x = v; }, 20, 1);
  t->From(10).SetEase(Ease::Linear);
  // With From in place this value must be neither read nor mixed in: 10 to 20 is at 15 halfway.
  x = 99;
  Run(0.5f);
  EXPECT_EQ(reads, 0);
  EXPECT_FLOAT_EQ(x, 15);
}

TEST_F(TweenTest, RelativeEndIsStartPlusGivenValue) {
  x = 30;
  auto t = TweenX(50, 1);
  // The given 50 is now a distance, so the end becomes 30 + 50 = 80, which EndValue reports once
  // the tween has started.
  t->SetRelative().SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 55);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 80);
  EXPECT_FLOAT_EQ(t->EndValue(), 80);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeedMeasuredAtStart) {
  Vec2 p{0, 0};
  int completed = 0;
  // For a speed-based tween the last argument is units per second, not seconds.
  auto t = tweens.To<Vec2>([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{300, 400}, 300);
  t->SetSpeedBased().SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Run(0.25f);
  p = {300, -200};  // 600 units away now: 2 s at 300 units/s
  // The first 0.25 s finishes the delay; 1 s of the 2 s remains to be seen, so y is halfway from
  // -200 to 400, at 100.
  Run(0.25f + 1);
  EXPECT_FLOAT_EQ(t->Duration(), 2);
  EXPECT_FLOAT_EQ(p.x, 300);
  EXPECT_FLOAT_EQ(p.y, 100);
  Run(0.875f);
  EXPECT_EQ(completed, 0);
  Run(0.125f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(p, (Vec2{300, 400}));
}

TEST_F(TweenTest, RelativeSpeedBasedMovesByTheGivenAmount) {
  x = 100;
  auto t = TweenX(-500, 150);
  t->SetRelative().SetSpeedBased();
  Run(kTweenStep);
  // The distance is the length of the relative move, 500, not the 600 between the start at 100 and
  // a literal -500.
  EXPECT_NEAR(t->Duration(), 500 / 150.f, 1e-5f);
  Run(4);
  EXPECT_FLOAT_EQ(x, -400);
  EXPECT_TRUE(t->IsComplete());
}

struct LoopPoint {
  float time;
  float value;
  int completedLoops;
};

TEST_F(TweenTest, YoyoLoopsGoThereAndBackAndCompleteOnceAtTheVeryEnd) {
  int completed = 0;
  auto t = TweenX(10, 1);
  t->SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnComplete([&] { ++completed; });
  // Must be in rising time order, as each row runs only the difference from the one before. A
  // boundary belongs to the loop that just ended: at 1 s the value is 10 and one loop is complete.
  const LoopPoint points[] = {{0.5f, 5, 0}, {1, 10, 1}, {1.5f, 5, 1},    {2, 0, 2},
                              {2.5f, 5, 2}, {3, 10, 3}, {3.75f, 2.5f, 3}};
  float now = 0;
  for (const auto& p : points) {
    Run(p.time - now);
    now = p.time;
    EXPECT_FLOAT_EQ(x, p.value) << "at " << p.time;
    EXPECT_EQ(t->CompletedLoops(), p.completedLoops) << "at " << p.time;
    EXPECT_EQ(completed, 0) << "at " << p.time;
  }
  Run(0.25f);
  // An even number of yoyo loops ends back on the start value.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t->CompletedLoops(), 4);
  Run(2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, YoyoBackwardLoopPlaysTheEaseInReverse) {
  TweenX(100, 1)->SetLoops(2, LoopType::Yoyo);  // out-quad
  Run(1.25f);
  // A quarter into the way back, the ease is taken at 0.75, giving 93.75. Easing the return afresh
  // from 100 to 0 would give 56.25 instead.
  EXPECT_FLOAT_EQ(x, 100 * ApplyEase(Ease::OutQuad, 0.75f));
}

struct LoopTypeCase {
  LoopType type;
  int loops;
  float time;
  float expected;
};

TEST_F(TweenTest, LoopTypesDecideWhereEachLoopStarts) {
  // Incremental starts each loop where the last one ended: at 1.5 s that is 10 + 5 = 15, and three
  // loops end at 30. The 9 s row checks that it does not climb on after its last loop.
  const LoopTypeCase cases[] = {
      {LoopType::Restart, 2, 1.5f, 5},   {LoopType::Restart, 2, 2, 10},        {LoopType::Yoyo, 3, 2.5f, 5},
      {LoopType::Yoyo, 3, 3, 10},        {LoopType::Incremental, 3, 1.5f, 15}, {LoopType::Incremental, 3, 3, 30},
      {LoopType::Incremental, 3, 9, 30},
  };
  for (const auto& c : cases) {
    x = 0;
    TweenX(10, 1)->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Run(c.time);
    EXPECT_FLOAT_EQ(x, c.expected) << LoopTypeName(c.type) << " x" << c.loops << " at " << c.time;
    tweens.KillAll();
  }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompleteEndsTheCurrentLoop) {
  int completed = 0;
  auto t = TweenX(10, 1);
  t->SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completed; });
  // 50 full loops and half of the next, so x is 5.
  Run(50.5f);
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(t->CompletedLoops(), 50);
  EXPECT_FLOAT_EQ(x, 5);
  // There is no last loop to jump to, so the current one is finished at 10 and the tween ends.
  t->Complete();
  EXPECT_EQ(x, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutOnComplete) {
  int completed = 0, killed = 0;
  auto t = TweenX(10, 1);
  t->SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Run(0.5f);
  t->Kill();
  Run(1);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t->IsActive());
  // A second Kill on an ended tween must not call OnKill again.
  t->Kill();
  EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsOnComplete) {
  int completed = 0;
  auto t = TweenX(10, 1);
  t->OnComplete([&] { ++completed; });
  Run(0.25f);
  t->Kill(true);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, CompleteJumpsToTheEndOfTheLastLoop) {
  struct Case {
    int loops;
    LoopType type;
    float expected;
  };
  // Each row completes during its first loop, so the end has to be worked out from loop count and
  // type: yoyo lands on 0 after four loops and on 10 after three.
  for (Case c : {Case{1, LoopType::Restart, 10}, Case{4, LoopType::Yoyo, 0}, Case{3, LoopType::Yoyo, 10},
                 Case{3, LoopType::Incremental, 30}}) {
    x = 0;
    auto t = TweenX(10, 1);
    t->SetLoops(c.loops, c.type);
    Run(0.5f);
    t->Complete();
    EXPECT_FLOAT_EQ(x, c.expected) << LoopTypeName(c.type) << " x" << c.loops;
  }
}

TEST_F(TweenTest, CompleteDuringTheDelayStartsTheTweenFirst) {
  std::vector<std::string> calls;
  x = 5;
  auto t = TweenX(10, 1);
  t->SetRelative().SetDelay(3);
  t->OnStart([&] { calls.push_back("start"); }).OnComplete([&] { calls.push_back("complete"); });
  Run(1);
  // Complete has to read the start value at this point: 20 + 10 = 30, where a value read at
  // creation would give 15.
  x = 20;
  t->Complete();
  EXPECT_EQ(x, 30);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, CallbacksComeInOrderStartAfterTheDelay) {
  std::vector<std::string> calls;
  auto t = TweenX(10, 0.25f);
  t->SetDelay(0.25f)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  Run(0.125f);
  EXPECT_TRUE(calls.empty());
  Run(1);
  // The delay runs out on the second step, which brings start and the first update at time zero.
  // Two more steps cover the 0.25 s duration, making three updates. OnKill also follows a normal
  // completion.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, ZeroDurationLandsOnTheEndAtItsFirstStep) {
  int completed = 0;
  TweenX(10, 0)->OnComplete([&] { ++completed; });
  // Even with no duration, nothing is written until the manager advances.
  EXPECT_EQ(x, 0);
  Run(kTweenStep);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PauseHoldsTimeAndDelayAndPlayResumes) {
  auto t = TweenX(10, 1);
  t->SetEase(Ease::Linear).SetDelay(0.5f);
  t->Pause();
  Run(2);
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_TRUE(t->IsActive());
  t->Play();
  // The delay was frozen along with the tween, so this second spends 0.5 s on it and 0.5 s on the
  // movement.
  Run(1);
  EXPECT_FLOAT_EQ(x, 5);
  t->Pause();
  Run(1);
  EXPECT_FLOAT_EQ(x, 5);
  t->Play();
  Run(0.5f);
  EXPECT_EQ(x, 10);
}

TEST_F(TweenTest, VectorAndColourTweensInterpolateEveryComponent) {
  Vec2 p{0, 10};
  Color c{1, 1, 1, 1};
  tweens.To<Vec2>([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{100, -10}, 1)->SetEase(Ease::Linear);
  tweens.To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 1)->SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_EQ(p, (Vec2{25, 5}));
  EXPECT_EQ(c, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
}

TEST(TweenId, KindsDoNotMatchEachOther) {
  int object = 0;
  EXPECT_EQ(TweenId("car"), TweenId(std::string("car")));
  EXPECT_EQ(TweenId(&object), TweenId(&object));
  // Text and numbers stay apart even when they would print the same, whereas int and long with
  // equal values are one id.
  EXPECT_NE(TweenId("1"), TweenId(1));
  EXPECT_EQ(TweenId(1), TweenId(1L));
  EXPECT_NE(TweenId(1), TweenId(2));
  EXPECT_TRUE(TweenId().Empty());
  EXPECT_TRUE(TweenId(static_cast<int*>(nullptr)).Empty());
  EXPECT_EQ(TweenId(42).ToString(), "42");
}

TEST(LoopTypeName, EveryLoopTypeParsesBack) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    LoopType parsed = LoopType::Restart;
    ASSERT_TRUE(ParseLoopType(LoopTypeName(type), parsed));
    EXPECT_EQ(parsed, type);
  }
  LoopType t = LoopType::Yoyo;
  // Starts from Yoyo so that a failed parse that reset its output to Restart would be noticed.
  EXPECT_FALSE(ParseLoopType("PingPong", t));
  EXPECT_EQ(t, LoopType::Yoyo);
}

}  // namespace
}  // namespace qx
