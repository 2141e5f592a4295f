/*
 * Runs markers cloned from the build's templates frame by frame and checks how long they live,
 * when their listeners run and what their end does to the level. Time passes only through Frames,
 * so the place of SetTime and OnDestroyed between those calls decides the result.
 */
#include "game/core/auto_destroy_self.h"

#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class MarkerTest : public GameTest {
 protected:
  AutoDestroySelf* Clone(const char* tpl) {
    Object* o = engine->Instantiate(TemplateRef{tpl}, Vec2{540, 960}, 0, nullptr);
    return o ? o->GetComponent<AutoDestroySelf>() : nullptr;
  }
  /// Frames until the marker has ended (bounded); its lifetime in seconds.
  double Lifetime(AutoDestroySelf* m) {
    // A weak handle can be asked after the loop whether the marker is gone; the raw pointer can't.
    Weak<AutoDestroySelf> w(m);
    // The cap of 600 frames is 10 seconds, well above the longest wanted lifetime of 3, so it only
    // ends the loop for a marker that never finishes.
    int frames = 0;
    bool ended = false;
    m->OnDestroyed([&] { ended = true; });
    while (!ended && frames < 600) Frames(1), ++frames;
    EXPECT_FALSE(w.Get()) << "the marker's object is gone by the end of the frame";
    // The first frame starts the wait; time counts from the next one.
    return (frames - 1) / 60.0;
  }
};

TEST_F(MarkerTest, LifetimeComesFromTheTemplateOrAnEarlySetTime) {
  struct Case {
    const char* name;
    const char* tpl;
    float setTimeBefore;  // < 0: not called right after cloning
    float setTimeAfter;   // < 0: not called one frame later
    double want;
  };
  const Case cases[] = {
      {"correct marker: afterSeconds 3", "CorrectMarker", -1, -1, 3.0},
      {"wrong marker: fetchTimeFromConstants", "WrongMarker", -1, -1, 1.0},
      {"SetTime right after cloning wins over the constant", "WrongMarker", 0.5f, -1, 0.5},
      {"SetTime after the first frame changes nothing", "CorrectMarker", -1, 0.5f, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AutoDestroySelf* m = Clone(c.tpl);
    ASSERT_NE(m, nullptr);
    if (c.setTimeBefore >= 0) {
      EXPECT_EQ(m->SetTime(c.setTimeBefore), m);
    }
    if (c.setTimeAfter >= 0) {
      Frames(1);
      m->SetTime(c.setTimeAfter);
    }
    // With a late SetTime the frame that starts the wait has run before Lifetime counts, so the
    // frame it subtracts is added back: 180 counted frames give 179/60 + 1/60 = 3.0.
    double got = Lifetime(m) + (c.setTimeAfter >= 0 ? 1 / 60.0 : 0);
    EXPECT_NEAR(got, c.want, 1.5 / 60);
  }
}

TEST_F(MarkerTest, AfterFinalValueReadsTheConstantWhenAsked) {
  AutoDestroySelf* m = Clone("WrongMarker");
  EXPECT_FLOAT_EQ(m->afterFinalValue(), 1.0f);
  m->afterSeconds = 7;
  // While the time is fetched from the constants, afterSeconds has no effect; SetTime clears that
  // flag and so wins.
  EXPECT_FLOAT_EQ(m->afterFinalValue(), 1.0f);
  m->SetTime(2);
  EXPECT_FALSE(m->fetchTimeFromConstants);
  EXPECT_FLOAT_EQ(m->afterFinalValue(), 2.0f);
}

TEST_F(MarkerTest, ListenersRunOnceInTheOrderTheyWereAdded) {
  std::vector<int> calls;
  AutoDestroySelf* m = Clone("WrongMarker");
  m->OnDestroyed([&] { calls.push_back(1); })->OnDestroyed([&] { calls.push_back(2); });
  Frames(1);
  // Added while the wait is already running, and still called, after the first two.
  m->OnDestroyed([&] { calls.push_back(3); });
  Frames(70);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  Frames(70);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MarkerTest, AMarkerRemovedByASceneChangeNeverRaisesItsEvent) {
  int calls = 0;
  Clone("WrongMarker")->OnDestroyed([&] { ++calls; });
  // Ten frames are well inside the one-second life; the 120 after the scene change go well past
  // it.
  Frames(10);
  ASSERT_TRUE(engine->LoadSceneNow("Level1"));
  Frames(120);
  EXPECT_EQ(calls, 0);
}

TEST_F(MarkerTest, TheCorrectMarkerPassesTheLevelAndTheWrongOneEndsSilently) {
  GameManager* gm = MakeManager([](GameManager& m) {
    m.correctPrefab = TemplateRef{"CorrectMarker"};
    m.wrongPrefab = TemplateRef{"WrongMarker"};
  });
  gm->OpenLevel(2);
  Frames(1);
  // Taken after OpenLevel, so the keys it writes don't count as a change made by the wrong marker.
  auto keysBefore = store.Keys();
  engine->Instantiate(gm->wrongPrefab, {300, 300}, 0, nullptr);
  Frames(90);
  EXPECT_EQ(engine->ActiveSceneName(), "Level2");
  EXPECT_EQ(store.Keys(), keysBefore);

  engine->Instantiate(gm->correctPrefab, {300, 300}, 0, nullptr)->GetComponent<AutoDestroySelf>()->WinOnDestroyed();
  // 170 frames are 2.83 seconds, just short of the marker's 3; the next 20 bring it to 3.17, past
  // its end.
  Frames(170);
  EXPECT_EQ(engine->ActiveSceneName(), "Level2");
  Frames(20);
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
  EXPECT_EQ(EventNames().back(), "LevelCompleted");
}

TEST_F(MarkerTest, KindComesFromTheFieldOrTheName) {
  EXPECT_EQ(Clone("CorrectMarker")->Kind(), MarkerKind::correct);
  EXPECT_EQ(Clone("WrongMarker")->Kind(), MarkerKind::wrong);
  auto* own = engine->CreateObject("TickIcon")->AddComponent<AutoDestroySelf>();
  EXPECT_EQ(own->Kind(), MarkerKind::byName);
  own->kind = MarkerKind::wrong;
  EXPECT_EQ(own->Kind(), MarkerKind::wrong);
}

}  // namespace
}  // namespace qx::test
