/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and plays it. The
 * nested tweens are made by the same manager and then handed over with Append or Join; from then
 * on the sequence steps them, and the manager sees the sequence alone. Most tests advance in fixed
 * steps to a point on the timeline and compare values worked out from linear tweens. The others
 * cover loops in both directions, early completion, dead targets and tweens that cannot be taken
 * in as they are.
 */
#include "engine/tween/tween_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"

namespace qx {
namespace {

// Exact in binary, so the steps land precisely on timeline points such as 0.5 and 1.
constexpr float kSequenceStep = 0.125f;

struct SequencedThing : Lifetime {
  float x = 0;
};

class SequenceTest : public ::testing::Test {
 protected:
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kSequenceStep + 0.5f); i < n; ++i) tweens.Advance(kSequenceStep, kSequenceStep);
  }
  std::shared_ptr<ValueTween<float>> TweenOf(float& value, float to, float duration, LifeRef target = nullptr) {
    auto t =
        tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration, std::move(target));
    t->SetEase(Ease::Linear);
    return t;
  }

  TweenManager tweens;
  float a = 0, b = 0;
};

// Expected values at a time counted from the start of the sequence, not from the point before.
struct SeqPoint {
  float time;
  float a, b;
};

TEST_F(SequenceTest, AppendPlaysOneAfterAnotherAndJoinPlaysTogether) {
  float c = 0;
  auto seq = tweens.CreateSequence();
  // Join starts together with the tween appended last, not at the start of the sequence. The
  // second tween runs from 1 to 2 and the joined one from 1 to 3, so the length is 3.
  seq->Append(TweenOf(a, 10, 1)).Append(TweenOf(b, 20, 1)).Join(TweenOf(c, 40, 2));
  EXPECT_EQ(seq->TimelineLength(), 3);
  const SeqPoint points[] = {{0.5f, 5, 0}, {1, 10, 0}, {1.5f, 10, 10}, {2, 10, 20}};
  float now = 0;
  for (const auto& p : points) {
    Run(p.time - now);
    now = p.time;
    EXPECT_FLOAT_EQ(a, p.a) << "at " << p.time;
    EXPECT_FLOAT_EQ(b, p.b) << "at " << p.time;
  }
  // The last point was at 2 s, halfway through the joined tween's two seconds: 20 of 40.
  EXPECT_FLOAT_EQ(c, 20);
  Run(1);
  EXPECT_EQ(c, 40);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, NestedTweenReadsItsStartValueWhenTheTimelineReachesIt) {
  auto seq = tweens.CreateSequence();
  seq->AppendInterval(1).Append(TweenOf(a, 10, 1));
  Run(0.5f);
  // Changed during the interval. The tween starts from 6 at 1 s and is halfway to 10 at 1.5 s,
  // giving 8; a start value read at Append would give 5.
  a = 6;
  Run(1);
  EXPECT_FLOAT_EQ(a, 8);
}

TEST_F(SequenceTest, IntervalsAndCallbacksSitOnTheTimeline) {
  std::vector<std::string> calls;
  auto seq = tweens.CreateSequence();
  seq->AppendCallback([&] { calls.push_back("begin"); })
      .AppendInterval(0.5f)
      .AppendCallback([&] { calls.push_back("middle"); })
      .Append(TweenOf(a, 10, 0.5f))
      .AppendCallback([&] { calls.push_back("end"); });
  seq->OnComplete([&] { calls.push_back("complete"); });
  // The callback at time 0 waits for the first Advance and does not run while the sequence is
  // being built.
  Run(kSequenceStep);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin"}));
  // Brings the time to exactly 0.5. The callback there has run, while the tween that starts at the
  // same point has not moved yet.
  Run(0.375f);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle"}));
  EXPECT_EQ(a, 0);
  Run(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "middle", "end", "complete"}));
  EXPECT_EQ(a, 10);
}

TEST_F(SequenceTest, RestartLoopsBeginAgainFromTheFirstStartValues) {
  int callbacks = 0, completed = 0;
  auto seq = tweens.CreateSequence();
  seq->Append(TweenOf(a, 10, 1)).AppendCallback([&] { ++callbacks; });
  seq->SetLoops(3).OnComplete([&] { ++completed; });
  Run(1.5f);
  // Halfway through the second pass. The restart goes back to the first start value 0; reading the
  // value again would start from 10, and nothing would move.
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(callbacks, 1);
  Run(1.5f);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(callbacks, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackward) {
  int callbacks = 0;
  auto seq = tweens.CreateSequence();
  seq->Append(TweenOf(a, 10, 1)).Append(TweenOf(b, 10, 1)).AppendCallback([&] { ++callbacks; });
  seq->SetLoops(2, LoopType::Yoyo);
  // The timeline is 2 s long, so this is 0.5 s into the way back. The second tween is undone first
  // and stands at 5, while the first still holds 10.
  Run(2.5f);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 5);
  Run(1);
  EXPECT_FLOAT_EQ(a, 5);
  EXPECT_EQ(b, 0);
  Run(0.5f);
  EXPECT_EQ(a, 0);
  // The callback at the end of the timeline runs on the way forward and is not repeated when the
  // direction turns.
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, TheSequenceControlsItsTweens) {
  auto inner = TweenOf(a, 10, 1);
  auto seq = tweens.CreateSequence();
  seq->Append(inner);
  EXPECT_TRUE(inner->IsNested());
  inner->SetId("inner");
  // Has no effect on a nested tween: the value still reaches 5 below.
  inner->Kill();
  Run(0.5f);
  // The sequence counts as one and its nested tween not at all; the lookup by id does not find the
  // nested one either.
  EXPECT_EQ(tweens.ActiveCount(), 1);
  EXPECT_EQ(tweens.KillById("inner"), 0);
  EXPECT_FLOAT_EQ(a, 5);
  seq->Kill();
  Run(1);
  EXPECT_FLOAT_EQ(a, 5);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimeline) {
  int callbacks = 0;
  auto seq = tweens.CreateSequence();
  seq->Append(TweenOf(a, 10, 1)).AppendCallback([&] { ++callbacks; }).Append(TweenOf(b, 10, 1));
  Run(0.5f);
  // Finishes the half-done tween, then runs the callback and the second tween, which had not
  // started.
  seq->Complete();
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, TweenOfADeadTargetIsSkippedWhileTheRestPlays) {
  auto thing = std::make_unique<SequencedThing>();
  SequencedThing* raw = thing.get();
  int sets = 0;
  auto seq = tweens.CreateSequence();
  seq->Append(tweens.To<float>([raw] { return raw->x; },
                               [&, raw](float v) {
                                 raw->x = v;
                                 ++sets;
                               },
                               10, 1, thing->Token()))
      .Join(TweenOf(a, 10, 1));
  Run(0.5f);
  int setsBefore = sets;
  // The first tween loses its target halfway. It is not written again, but its death does not end
  // the sequence or the joined tween.
  thing.reset();
  Run(1);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(a, 10);
}

TEST_F(SequenceTest, StartedTweensAreRefusedAndSpeedBasedOnesTakeTheirSpeedAsDuration) {
  auto started = TweenOf(a, 10, 1);
  // One step is enough for the tween to count as started.
  Run(kSequenceStep);
  auto seq = tweens.CreateSequence();
  auto speedBased = TweenOf(b, 10, 0.5f);
  speedBased->SetSpeedBased();
  // The refused tween adds nothing and the chain goes on. The second tween's 0.5 is taken as
  // seconds and its speed flag cleared, so the length is 0.5; read as a speed, a way of 10 would
  // take 20 s.
  seq->Append(started).Append(speedBased);
  EXPECT_FALSE(started->IsNested());
  EXPECT_FALSE(speedBased->IsSpeedBased());
  EXPECT_EQ(seq->TimelineLength(), 0.5f);
}

}  // namespace
}  // namespace qx
