/*
 * Drives a TweenManager by hand, with no engine: tweens are created on plain floats, Advance is
 * called in fixed steps, and the values and callback counts are compared. The tests cover killing
 * by id and by target, targets that die while a tween runs, and callbacks that kill or create
 * tweens in the middle of an Advance. In those, creation order matters, since tweens are stepped
 * in the order they were made. The rest deals with real time, delayed calls and what a handle
 * reports after its tween has ended.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qx {
namespace {

// An eighth is exact in binary, so sums of steps carry no rounding error and tweens end on the
// expected step.
constexpr float kStep = 0.125f;

// Its Token lets a tween notice that the object has been destroyed.
struct Thing : Lifetime {
  float x = 0;
};

class TweenManagerTest : public ::testing::Test {
 protected:
  // Passes the same step as game time and as real time, so SetUpdate makes no difference for tests
  // that use this.
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kStep + 0.5f); i < n; ++i) tweens.Advance(kStep, kStep);
  }
  // The closures hold the value by reference, so it must outlive the tween or be guarded by a
  // target. Linear easing keeps the numbers plain: half of 0 to 10 is 5. Without a target, no
  // object's death ends the tween.
  std::shared_ptr<ValueTween<float>> TweenOf(float& value, float to, float duration, LifeRef target = nullptr) {
    auto t =
        tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration, std::move(target));
    t->SetEase(Ease::Linear);
    return t;
  }

  TweenManager tweens;
  float a = 0, b = 0, c = 0;
};

TEST_F(TweenManagerTest, KillByIdKillsOnlyTweensWithThatId) {
  int completed = 0;
  TweenOf(a, 10, 1)->SetId("car").OnComplete([&] { ++completed; });
  TweenOf(b, 10, 1)->SetId("car");
  TweenOf(c, 10, 1)->SetId("bus");
  Run(0.5f);
  // The result is the number of tweens killed. A plain kill leaves the values where they are, at
  // 5, and runs no OnComplete.
  EXPECT_EQ(tweens.KillById("car"), 2);
  EXPECT_FALSE(tweens.IsTweening("car"));
  Run(1);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_EQ(c, 10);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.KillById("car"), 0);
}

TEST_F(TweenManagerTest, KillByIdWithCompleteFinishesThem) {
  int completed = 0;
  TweenOf(a, 10, 1)->SetId(7).OnComplete([&] { ++completed; });
  Run(0.25f);
  // With the second argument true the tween jumps to its end value and runs OnComplete before it
  // goes.
  EXPECT_EQ(tweens.KillById(7, true), 1);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenManagerTest, AnObjectCanBeTheId) {
  Thing item, other;
  TweenOf(a, 10, 1)->SetId(&item);
  // The two objects hold equal values, so telling them apart depends on which object it is and not
  // on its content.
  TweenOf(b, 10, 1)->SetId(&other);
  EXPECT_EQ(tweens.KillById(&item), 1);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  EXPECT_TRUE(tweens.IsTweening(&other));
}

TEST_F(TweenManagerTest, EmptyIdMatchesNothing) {
  TweenOf(a, 10, 1);
  // The tween has no id either. Comparing the two empty ids as equal would kill all tweens that
  // were never given one.
  EXPECT_EQ(tweens.KillById(TweenId()), 0);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, KillTargetKillsTheTweensOfThatTarget) {
  Thing thing, other;
  TweenOf(thing.x, 10, 1, thing.Token());
  // The target can be given at creation or set later; both ways count, which makes the result 2.
  TweenOf(thing.x, 10, 1)->SetTarget(thing);
  TweenOf(other.x, 10, 1, other.Token());
  EXPECT_EQ(tweens.KillTarget(thing), 2);
  Run(0.5f);
  EXPECT_EQ(thing.x, 0);
  EXPECT_FLOAT_EQ(other.x, 5);
}

TEST_F(TweenManagerTest, TweenOfADeadTargetIsRemovedWithoutSetterOrCallbacks) {
  auto thing = std::make_unique<Thing>();
  // The closures use a raw pointer so that they do not keep the object alive. The token passed as
  // target is what protects them.
  Thing* raw = thing.get();
  int sets = 0, completed = 0, killed = 0;
  auto t = tweens.To<float>([raw] { return raw->x; },
                            [raw, &sets](float v) {
                              raw->x = v;
                              ++sets;
                            },
                            10, 1, thing->Token());
  t->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Run(0.5f);
  int setsBefore = sets;
  thing.reset();  // a setter call now would write into freed memory
  // Inactive as soon as the target is gone, without waiting for an Advance.
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
  Run(1);
  // Both calls on the dead tween do nothing: no write through the dangling pointer, and no
  // callback.
  t->Complete();
  t->Kill();
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 0);
}

TEST_F(TweenManagerTest, TargetDyingDuringTheDelayMeansTheGetterIsNeverCalled) {
  auto thing = std::make_unique<Thing>();
  int reads = 0;
  tweens
      .To<float>(
          [&] {
            ++reads;
            return 0.f;
          },
          [](float) {}, 10, 1, thing->Token())
      ->SetDelay(0.5f);
  Run(0.25f);
  thing.reset();
  Run(1);
  // The start value is read when the delay is over and not at creation. Here the target dies after
  // 0.25 of the 0.5 s.
  EXPECT_EQ(reads, 0);
}

TEST_F(TweenManagerTest, TargetKilledByAnEarlierTweensCallbackIsNotWrittenThatFrame) {
  auto thing = std::make_unique<Thing>();
  Thing* raw = thing.get();
  int sets = 0;
  // Created first, so it is stepped first. Its callback destroys the target of the second tween
  // within the same Advance, just before that tween's turn.
  TweenOf(a, 10, 0.5f)->OnComplete([&] { thing.reset(); });
  tweens.To<float>([raw] { return raw->x; },
                   [&](float v) {
                     raw->x = v;
                     ++sets;
                   },
                   10, 1, thing->Token());
  // Three steps; the fourth, run separately below, is the one in which the target dies.
  Run(0.375f);
  int setsBefore = sets;
  Run(0.125f);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, CallbackCanKillLaterAndEarlierTweensDuringAdvance) {
  // Declared up front and captured by reference, since the callback is set before the third tween
  // exists.
  std::shared_ptr<ValueTween<float>> first, third;
  first = TweenOf(a, 10, 1);
  TweenOf(b, 10, 1)->OnUpdate([&] {
    // True from the fourth step on. By then the first tween has taken that step and stands at 5,
    // while the third has not and stays at 3 * 1.25 = 3.75.
    if (b >= 5) {
      first->Kill();
      third->Kill();
    }
  });
  third = TweenOf(c, 10, 1);
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_FLOAT_EQ(c, 3.75f);  // killed before its fourth step
  Run(1);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweenKillingItselfInOnUpdateGetsNoOnComplete) {
  int completed = 0;
  std::shared_ptr<ValueTween<float>> self;
  self = TweenOf(a, 10, 1);
  // Captures the handle by reference; a copy would make the tween own itself through its own
  // callback.
  self->OnUpdate([&] {
        if (a >= 5) self->Kill();
      })
      .OnComplete([&] { ++completed; });
  Run(2);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenManagerTest, TweenCreatedByACallbackTakesItsFirstStepInTheNextAdvance) {
  std::shared_ptr<ValueTween<float>> follower;
  TweenOf(a, 10, 0.5f)->OnComplete([&] { follower = TweenOf(b, 10, 1); });
  Run(0.5f);
  ASSERT_TRUE(follower);
  // The follower is created inside the Advance that ends the first tween, but takes no step in it.
  // Otherwise it would be one step ahead of its creation.
  EXPECT_FALSE(follower->HasStarted());
  EXPECT_EQ(tweens.ActiveCount(), 1);
  Run(kStep);
  EXPECT_EQ(follower->Elapsed(), kStep);
  EXPECT_FLOAT_EQ(b, kStep * 10);
}

TEST_F(TweenManagerTest, KillByIdDoesNotKillTheReplacementItsOnCompleteStarts) {
  // The usual restart pattern: completing the old tween starts a new one with the same id.
  TweenOf(a, 10, 1)->SetId("pop").OnComplete([&] { TweenOf(b, 10, 1)->SetId("pop"); });
  // The replacement appears under the same id while the kill is still running. It is neither
  // counted nor killed, or the restart would end at once.
  EXPECT_EQ(tweens.KillById("pop", true), 1);
  EXPECT_TRUE(tweens.IsTweening("pop"));
  Run(1);
  EXPECT_EQ(b, 10);
}

TEST_F(TweenManagerTest, KillAllFromACallbackStopsEveryTween) {
  TweenOf(a, 10, 1)->OnUpdate([&] { tweens.KillAll(); });
  TweenOf(b, 10, 1);
  Run(1);
  // One step of 1.25 and then the kill. The second tween is stopped before its first step.
  EXPECT_FLOAT_EQ(a, kStep * 10);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, UnscaledTweensRunOnRealTime) {
  int calls = 0;
  TweenOf(a, 10, 1);
  // SetUpdate(true) makes a tween follow the second argument of Advance, real time, instead of the
  // first.
  TweenOf(b, 10, 1)->SetUpdate(true);
  tweens.DelayedCall(0.5f, [&] { ++calls; })->SetUpdate(true);
  for (int i = 0; i < 4; ++i) tweens.Advance(0, kStep);  // game paused: time scale 0
  EXPECT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 5);
  EXPECT_EQ(calls, 1);
  // The reverse case, game time without real time: now the ordinary tween moves and the other
  // stands still.
  for (int i = 0; i < 4; ++i) tweens.Advance(kStep, 0);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_FLOAT_EQ(b, 5);
}

TEST_F(TweenManagerTest, DelayedCallFiresOnceAfterItsTimeUnlessKilled) {
  int fired = 0, cancelled = 0;
  tweens.DelayedCall(1, [&] { ++fired; });
  auto killedCall = tweens.DelayedCall(1, [&] { ++cancelled; });
  // Seven steps of 0.125; the eighth reaches exactly 1 s and fires the call.
  Run(0.875f);
  EXPECT_EQ(fired, 0);
  killedCall->Kill();
  Run(0.125f);
  EXPECT_EQ(fired, 1);
  Run(2);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(TweenManagerTest, ValueTweenHandsEachStepsValueToItsCallback) {
  std::vector<float> seen;
  tweens.Value(0.f, 1.f, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
  Run(1);
  // One value per step, with no call for the start value 0. The four steps after the end add
  // nothing.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
}

TEST_F(TweenManagerTest, ActiveCountCountsRunningAndPausedTweensOnly) {
  // A paused tween still counts, since it can go on later; the killed one in the next line does
  // not.
  TweenOf(a, 10, 1)->Pause();
  TweenOf(b, 10, 1)->Kill();
  TweenOf(c, 10, 0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 2);
  Run(0.5f);
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenManagerTest, EndedTweenReleasesWhatItsClosuresCaptured) {
  auto captured = std::make_shared<int>(0);
  std::weak_ptr<int> watch = captured;
  auto handle = tweens.Value(0.f, 1.f, 0.25f, [captured](float v) { *captured = int(v); });
  handle->OnComplete([captured] {});
  // Drops the test's own reference, so the closures are the sole owners of the value.
  captured.reset();
  Run(0.5f);
  EXPECT_FALSE(handle->IsActive());
  // The handle is still held here, so the closures must be released when the tween ends and not
  // when its last handle goes.
  EXPECT_TRUE(watch.expired());
}

TEST_F(TweenManagerTest, HandlesReadInactiveOnceTheManagerIsGone) {
  TweenPtr handle;
  {
    TweenManager local;
    handle = local.DelayedCall(1, [] {});
    EXPECT_TRUE(handle->IsActive());
  }
  EXPECT_FALSE(handle->IsActive());
}

}  // namespace
}  // namespace qx
