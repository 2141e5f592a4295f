/*
 * Checks the settings screen from both sides: stored values decide which button of each on/off
 * pair is coloured, and taps write values back to the store. It also covers the feedback mail link
 * and where closing leads. Values that should shape the first look are stored before the scene
 * opens.
 */
#include "game/ui/settings_panel.h"

#include "tests/game/ui/menu_fixture.h"

namespace qx::test {
namespace {

class SettingsPanelTest : public MenuTest {};

TEST_F(SettingsPanelTest, StoredSoundOffShowsTheOffButtonActive) {
  StartGame();
  // Only sound is stored; music has no key and must show as on.
  store.SetInt("soundOn", 0);
  Open("Settings");
  EXPECT_EQ(SpriteOf("soundOnButton"), "button_grey");
  EXPECT_EQ(SpriteOf("soundOffButton"), "button_red");
  EXPECT_EQ(SpriteOf("musicOnButton"), "button_green");
  EXPECT_EQ(SpriteOf("musicOffButton"), "button_grey");
  Tap("soundOnButton");
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store.GetInt("soundOn", -1), 1);
  EXPECT_EQ(SpriteOf("soundOnButton"), "button_green");
  EXPECT_EQ(SpriteOf("soundOffButton"), "button_grey");
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsPanelTest, SwitchesStoreTheirSettingAndNotificationsStoreNothing) {
  StartGame();
  Open("Settings");
  struct Case {
    const char* button;
    const char* key;
    // Music is switched off and then on again, so the last case proves that an existing value is
    // overwritten.
    int value;
  } cases[] = {{"soundOffButton", "soundOn", 0}, {"musicOffButton", "musicOn", 0}, {"musicOnButton", "musicOn", 1}};
  for (const Case& c : cases) {
    Tap(c.button);
    EXPECT_EQ(store.GetInt(c.key, -1), c.value) << c.button;
  }
  Tap("notificationOffButton");
  EXPECT_EQ(SpriteOf("notificationOffButton"), "button_red");
  EXPECT_EQ(SpriteOf("notificationOnButton"), "button_grey");
  EXPECT_FALSE(store.HasKey("notificationsOn"));
}

TEST_F(SettingsPanelTest, FeedbackOpensOneMailLink) {
  StartGame();
  Open("Settings");
  Tap("feedbackButton");
  ASSERT_EQ(services.openedUrls.size(), 1u);
  // Finding the text at position 0 makes this a prefix check; the rest of the body depends on the
  // device.
  EXPECT_EQ(services.openedUrls[0].rfind(
                "mailto:feedback@quandrix.example?subject=FEEDBACK/SUGGESTION%20for%20GLIMWORT&body=Please%20Enter", 0),
            0u);
  EXPECT_NE(services.openedUrls[0].find("Model%3A%20test%20device"), std::string::npos);
}

// No level has been opened here, so closing cannot lead back to one.
TEST_F(SettingsPanelTest, CloseReturnsToTheStartScreenBeforeAnyLevel) {
  StartGame();
  Open("Settings");
  Tap("closeButton");
  EXPECT_EQ(engine->ActiveSceneName(), "StartScreen");
}

}  // namespace
}  // namespace qx::test
