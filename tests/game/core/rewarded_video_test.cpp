/*
 * Plays rewarded videos from two sources, mediation and a mobile ad, and checks when the coins
 * arrive. ShowRewarded puts up one video card, the card counts down over the engine's frames, and
 * the reward is reported on a worker thread. That report posts the payment to the main thread's
 * queue, so coins change when the queue is drained, as running frames does. Most waits are
 * therefore counted in frames, and the tests of the payment itself drain by hand.
 */
#include <thread>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ads_local.h"
#include "game/core/video_card.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// At 60 frames a second, 0.3 s is 18 frames and 5 s is 300.
constexpr int kLoadFrames = 18;    // 0.3 s
constexpr int kVideoFrames = 300;  // 5 s

class RewardedVideoTest : public GameTest {
 protected:
  /// A running game: both managers, their first frame, the first mobile ad loaded.
  GameManager* StartGame() {
    MakeAudioManager();
    GameManager* gm = MakeManager();
    // One frame to start, eighteen for the ad to load and one to spare.
    Frames(1 + kLoadFrames + 1);
    return gm;
  }
  std::string CardText(const char* name) {
    Object* o = engine->Find(name);
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    // A missing object or text gives a readable placeholder, so a failed comparison names what was
    // not found.
    return t ? t->text : "<no " + std::string(name) + ">";
  }
  int CardCount() {
    int n = 0;
    // A card already marked for removal is left out, since it can stay among the children for a
    // while.
    for (auto& ch : engine->PersistentRoot().Children()) n += ch->name == "VideoCard" && !ch->destroyRequested();
    return n;
  }
  void Tap(Vec2 at) {
    // Press and release fall in separate frames, so the event system gets to see each of them.
    engine->input.PointerDown(0, at);
    Frames(1);
    engine->input.PointerUp(0);
    Frames(1);
  }
  /// Frames until the card is gone (bounded); how many it took.
  int WatchToTheEnd() {
    // Gives up after 360 frames, a second more than a whole video, so a card that never closes
    // fails the test instead of hanging it.
    int frames = 0;
    while (VideoCard::Showing(ctx()) && frames < kVideoFrames + 60) Frames(1), ++frames;
    return frames;
  }
};

TEST_F(RewardedVideoTest, AMobileAdLoadsAfterItsLoadTimeAndReportsOnAWorkerThread) {
  MobileAds::In(ctx()).Initialize("app");
  auto ad = MobileAds::In(ctx()).CreateRewardedAd("unit");
  std::thread::id reportedOn;
  ad->onLoaded = [&] { reportedOn = std::this_thread::get_id(); };
  ad->LoadAd();
  // Sixteen frames stop just short of the load time, and three more go past it.
  Frames(kLoadFrames - 2);
  EXPECT_FALSE(ad->IsLoaded());
  Frames(3);
  EXPECT_TRUE(ad->IsLoaded());
  // A default thread id stands for no thread, so this check proves the callback ran and the next
  // that it ran elsewhere.
  EXPECT_NE(reportedOn, std::thread::id());
  EXPECT_NE(reportedOn, std::this_thread::get_id());
}

TEST_F(RewardedVideoTest, ALoadWhileTheServiceIsOffFailsAndIsNotRetried) {
  MobileAds::In(ctx()).available = false;
  auto ad = MobileAds::In(ctx()).CreateRewardedAd("unit");
  bool loaded = false;
  ad->onLoaded = [&] { loaded = true; };
  ad->LoadAd();
  Frames(kLoadFrames + 2);
  MobileAds::In(ctx()).available = true;
  // A whole load time with the service back on would be enough for a retry to succeed.
  Frames(kLoadFrames + 2);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_FALSE(loaded);

  auto ok = MobileAds::In(ctx()).CreateRewardedAd("unit");
  ok->LoadAd();
  Frames(kLoadFrames + 2);
  MobileAds::In(ctx()).available = false;
  // IsLoaded depends on the switch as well as on the load. The loaded ad is kept and counts again
  // once the service is back.
  EXPECT_FALSE(ok->IsLoaded()) << "a switched-off service offers no video";
  MobileAds::In(ctx()).available = true;
  EXPECT_TRUE(ok->IsLoaded());
}

TEST_F(RewardedVideoTest, MediationVideosNeedTheServiceStartedAndSwitchedOn) {
  // An own instance, so that Init has not been called on it yet.
  LocalMediationAds mediation;
  mediation.available = true;
  EXPECT_FALSE(mediation.IsRewardedVideoAvailable());
  mediation.Init("key");
  EXPECT_TRUE(mediation.IsRewardedVideoAvailable());
  mediation.available = false;
  EXPECT_FALSE(mediation.IsRewardedVideoAvailable());
}

TEST_F(RewardedVideoTest, ShowRewardedPrefersTheMediationVideo) {
  GameManager* gm = StartGame();
  ASSERT_TRUE(gm->rewardedAd()->IsLoaded());
  MediationAds::In(ctx()).available = true;
  gm->ShowRewarded();
  ASSERT_NE(VideoCard::Showing(ctx()), nullptr);
  EXPECT_EQ(CardText("videoService"), "via mediation");
  EXPECT_TRUE(gm->rewardedAd()->IsLoaded()) << "the mobile ad stays unshown";
  gm->ShowRewarded();
  EXPECT_EQ(CardCount(), 1) << "one video at a time";
}

TEST_F(RewardedVideoTest, NoVideoAnywhereShowsNothing) {
  // Switched off before StartGame, so the manager's first ad fails to load as well.
  MobileAds::In(ctx()).available = false;
  GameManager* gm = StartGame();
  gm->ShowRewarded();
  EXPECT_EQ(VideoCard::Showing(ctx()), nullptr);
  EXPECT_EQ(CardCount(), 0);
}

TEST_F(RewardedVideoTest, AMediationVideoWatchedToTheEndPaysTwentyFiveOnTheMainThread) {
  GameManager* gm = StartGame();
  auto& mediation = MediationAds::In(ctx());
  std::vector<std::string> order;
  std::thread::id rewardedOn;
  // The handler found here does the paying, so the wrapper that records thread and order has to
  // call it on.
  auto pay = mediation.onRewarded;
  mediation.onRewarded = [&, pay] {
    rewardedOn = std::this_thread::get_id();
    order.push_back("rewarded");
    pay();
  };
  mediation.onClosed = [&] { order.push_back("closed"); };
  mediation.available = true;
  gm->ShowRewarded();
  EXPECT_EQ(CardText("videoCountdown"), "Reward in 5 s");
  // Two frames before the end the card still shows and nothing has been paid.
  Frames(kVideoFrames - 2);
  EXPECT_NE(VideoCard::Showing(ctx()), nullptr);
  EXPECT_EQ(gm->coins(), 50);
  WatchToTheEnd();
  EXPECT_EQ(VideoCard::Showing(ctx()), nullptr);
  // The worker has posted the reward; it is paid when the main thread drains its queue.
  EXPECT_EQ(gm->coins(), 50);
  ctx().mainThread().Drain();
  EXPECT_EQ(gm->coins(), 75);
  // Further frames drain the queue again, which would show a reward posted twice.
  Frames(5);
  EXPECT_EQ(gm->coins(), 75);
  EXPECT_EQ(store.GetInt("coins"), 75);
  EXPECT_EQ(PlayedCount("getCoins"), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_NE(rewardedOn, std::this_thread::get_id());
  EXPECT_EQ(CardCount(), 0);
}

TEST_F(RewardedVideoTest, AMobileVideoPaysAndIsReplacedByANewLoadingAd) {
  GameManager* gm = StartGame();
  MobileRewardedAd* first = gm->rewardedAd();
  // Later counts are compared with this one, because starting the game has already created an ad.
  int created = MobileAds::In(ctx()).adsCreated;
  gm->ShowRewarded();
  ASSERT_NE(VideoCard::Showing(ctx()), nullptr);
  EXPECT_EQ(CardText("videoService"), "via mobile");
  EXPECT_FALSE(first->IsLoaded()) << "a shown ad is used up";
  WatchToTheEnd();
  Frames(1);
  EXPECT_EQ(gm->coins(), 75);
  EXPECT_EQ(PlayedCount("getCoins"), 1);
  EXPECT_EQ(MobileAds::In(ctx()).adsCreated, created + 1);
  EXPECT_NE(gm->rewardedAd(), first);
  // The replacement is created when the video ends and needs its own load time before it can be
  // shown.
  EXPECT_FALSE(gm->rewardedAd()->IsLoaded());
  Frames(kLoadFrames + 1);
  EXPECT_TRUE(gm->rewardedAd()->IsLoaded());
}

TEST_F(RewardedVideoTest, ClosingEarlyPaysNothingAndStillReplacesTheMobileAd) {
  GameManager* gm = StartGame();
  int created = MobileAds::In(ctx()).adsCreated;
  gm->ShowRewarded();
  // Sixty frames are one second, so the countdown goes from 5 to 4.
  Frames(60);
  EXPECT_EQ(CardText("videoCountdown"), "Reward in 4 s");
  Object* close = engine->Find("videoClose");
  ASSERT_NE(close, nullptr);
  Tap(close->WorldRect().Center());
  EXPECT_EQ(VideoCard::Showing(ctx()), nullptr);
  // Waits for another whole video length, so a reward that was merely late would still be caught.
  Frames(kVideoFrames);
  EXPECT_EQ(gm->coins(), 50);
  EXPECT_EQ(PlayedCount("getCoins"), 0);
  EXPECT_EQ(MobileAds::In(ctx()).adsCreated, created + 1);
  EXPECT_FALSE(VideoCard::LastWatched(ctx()));
}

TEST_F(RewardedVideoTest, TheCardOutlivesASceneChangeAndTakesEveryTouch) {
  GameManager* gm = StartGame();
  gm->ShowRewarded();
  // The level change replaces the scene, but the card hangs under the persistent root and stays.
  gm->OpenLevel(3);
  ASSERT_EQ(engine->ActiveSceneName(), "Level3");
  ASSERT_NE(VideoCard::Showing(ctx()), nullptr);
  Object* b = engine->CreateObject("behind");
  // The button fills the whole canvas, so any touch the card lets through would count as a click.
  b->rect.sizeDelta = {1080, 1920};
  b->AddComponent<Image>();
  int clicks = 0;
  b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Tap({540, 300});
  EXPECT_EQ(clicks, 0);
  Object* hit = EventSystem::Raycast(*engine, {540, 300});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->IsChildOf(VideoCard::Showing(ctx())->gameObject()));
  WatchToTheEnd();
  Frames(1);
  EXPECT_EQ(gm->coins(), 75);
  // The same tap now reaches the button, which proves the card was what held it back before.
  Tap({540, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(RewardedVideoTest, TheCountdownRunsOnUnscaledTime) {
  GameManager* gm = StartGame();
  // A scale of 0 stops scaled time. After 120 frames, two real seconds, the countdown must still
  // have gone from 5 to 3.
  engine->time.timeScale = 0;
  gm->ShowRewarded();
  Frames(120);
  EXPECT_EQ(CardText("videoCountdown"), "Reward in 3 s");
  EXPECT_LE(WatchToTheEnd(), kVideoFrames - 120 + 1);
  Frames(1);
  EXPECT_EQ(gm->coins(), 75);
}

TEST_F(RewardedVideoTest, ARewardReportedOnAnyThreadIsPaidOnceWhenTheMainThreadDrains) {
  GameManager* gm = StartGame();
  // The two handlers are called directly, without a video, to test the payment path alone.
  const std::function<void()> reports[] = {MediationAds::In(ctx()).onRewarded, gm->rewardedAd()->onUserEarnedReward};
  int expected = 50;
  for (auto& report : reports) {
    std::thread worker(report);
    // Once joined, the worker has finished its report, so unchanged coins mean the payment is
    // waiting in the queue.
    worker.join();
    EXPECT_EQ(gm->coins(), expected);
    ctx().mainThread().Drain();
    expected += 25;
    EXPECT_EQ(gm->coins(), expected);
    // A second drain finds nothing left: the balance goes 50, 75, 100 and no further.
    ctx().mainThread().Drain();
    EXPECT_EQ(gm->coins(), expected);
  }
  EXPECT_EQ(PlayedCount("getCoins"), 2);
}

TEST_F(RewardedVideoTest, ShuttingDownWithAVideoOnScreenEndsItQuietly) {
  GameManager* gm = StartGame();
  gm->ShowRewarded();
  Frames(30);
  // The engine frees the card's object as it shuts down: the same end as any removal by other means.
  Object* card = engine->Find("VideoCard");
  ASSERT_NE(card, nullptr);
  engine->DestroyImmediate(card);
  EXPECT_EQ(VideoCard::Showing(ctx()), nullptr);
  EXPECT_FALSE(VideoCard::LastWatched(ctx()));
  // Joining the workers first means none can post to the queue after the drain below.
  AdWorkers::In(ctx()).CancelAndJoin();
  EXPECT_EQ(AdWorkers::In(ctx()).Busy(), 0);
  ctx().mainThread().Drain();
  game.reset();  // and the whole game goes with a video just ended, its threads joined
}

}  // namespace
}  // namespace qx::test
