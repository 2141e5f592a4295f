/*
 * Checks the coin rewards for following links and sharing, on both the shop and the settings
 * screen. A tap on a button leaves its reward pending, and a later resume of the app pays it,
 * which the tests imitate with the pause and resume events. A paid reward is marked in the store,
 * so it can't be earned again on either screen. Balances start from 50 coins.
 */
#include "game/ui/social_rewards.h"

#include "game/core/pref_keys.h"
#include "game/ui/settings_panel.h"
#include "game/ui/shop_panel.h"
#include "tests/game/ui/menu_fixture.h"

namespace qx::test {
namespace {

class SocialRewardsTest : public MenuTest {};

// The buttons are tapped in the reverse of the order in which they are paid. Each resume settles
// one reward: Facebook 50, Instagram 50, then share 25, taking 50 to 100, 150 and 175. The two
// resumes left over find nothing pending.
TEST_F(SocialRewardsTest, ResumesSettleFacebookInstagramShareOnePerResume) {
  GameManager* gm = StartGame();
  Open("Settings");
  Tap("shareButton");
  Tap("instagramButton");
  Tap("facebookButton");
  const int expected[] = {100, 150, 175, 175, 175};
  for (int coins : expected) {
    PauseAndResume();
    EXPECT_EQ(gm->coins(), coins);
  }
  EXPECT_TRUE(store.HasKey("facebookClaimed"));
  EXPECT_TRUE(store.HasKey("instagramClaimed"));
  EXPECT_TRUE(store.HasKey("shareClaimed"));
  EXPECT_FALSE(Shown("facebookBonusIcon"));
  EXPECT_FALSE(Shown("instagramkBonusIcon"));
  EXPECT_FALSE(Shown("shareBonusIcon"));
}

TEST_F(SocialRewardsTest, AClaimPaysOnceHoweverOftenTheAppPausesAndResumes) {
  GameManager* gm = StartGame();
  Open("Shop");
  Tap("facebookButton");
  for (int i = 0; i < 5; ++i) PauseAndResume();
  // A tap after the reward was paid must not make it pending again.
  Tap("facebookButton");
  PauseAndResume();
  EXPECT_EQ(gm->coins(), 100);
  // A pause alone settles nothing; the resume does.
  Tap("instagramButton");
  // Two pauses in a row must pay nothing; the single resume after them pays 50.
  services.OnPause.Invoke(true);
  services.OnPause.Invoke(true);
  EXPECT_EQ(gm->coins(), 100);
  services.OnPause.Invoke(false);
  EXPECT_EQ(gm->coins(), 150);
}

TEST_F(SocialRewardsTest, RewardClaimedOnOneScreenIsClaimedOnTheOther) {
  GameManager* gm = StartGame();
  Open("Shop");
  Tap("instagramButton");
  PauseAndResume();
  EXPECT_EQ(gm->coins(), 100);
  Open("Settings");
  // The icon is gone on a screen where the reward was never tapped, as both read the same claim.
  EXPECT_FALSE(Shown("instagramkBonusIcon"));
  EXPECT_TRUE(Shown("facebookBonusIcon"));
  Tap("instagramButton");
  PauseAndResume();
  EXPECT_EQ(gm->coins(), 100);
}

TEST_F(SocialRewardsTest, WebPageOpensAfterOneSecondOnlyWhenTheAppDidNotTakeOver) {
  StartGame();
  Open("Shop");
  Tap("facebookButton");
  ASSERT_EQ(services.openedUrls.size(), 1u);
  EXPECT_EQ(services.openedUrls[0], "fb://page/quandrixgame");
  // 66 frames are 1.1 s at 60 a second, just past the one-second wait for the app to take over.
  Frames(66);
  ASSERT_EQ(services.openedUrls.size(), 2u);
  EXPECT_EQ(services.openedUrls[1], "https://www.facebook.com/quandrixgame");
  services.openedUrls.clear();
  Tap("instagramButton");
  // The pause within that second means the app did open, so the web page must stay closed and one
  // address is recorded.
  services.OnPause.Invoke(true);
  Frames(66);
  ASSERT_EQ(services.openedUrls.size(), 1u);
  EXPECT_EQ(services.openedUrls[0], "instagram://user?username=quandrixgame");
}

// Without a tap nothing is pending, so an ordinary resume leaves the starting 50 coins alone.
TEST_F(SocialRewardsTest, ResumeWithoutAButtonPaysNothing) {
  GameManager* gm = StartGame();
  Open("Settings");
  PauseAndResume();
  EXPECT_EQ(gm->coins(), 50);
  EXPECT_FALSE(store.HasKey("facebookClaimed"));
}

TEST_F(SocialRewardsTest, ShopVisitArmsTheOfferAndShareSheetCarriesTheLink) {
  StartGame();
  Open("Shop");
  EXPECT_TRUE(GameManager::shopVisited(ctx()));
  Open("Settings");
  Tap("shareButton");
  ASSERT_FALSE(services.toasts.empty());
  EXPECT_EQ(services.toasts.back(), "Check this game out!\nhttps://quandrix.example/get");
}

}  // namespace
}  // namespace qx::test
