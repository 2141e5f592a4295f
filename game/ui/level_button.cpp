/*
 * Sets up one button of the level selection and opens its level on a tap. Init must run first: it
 * stores the level, finds the parts that were not bound, adds the tap handler and then refreshes
 * the look. The refresh also sets isEnabled, which the tap handler checks before it does anything.
 */
#include "game/ui/level_button.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"

namespace qx {

LevelPanel_LevelButton* LevelPanel_LevelButton::Init(int levelIndex) {
  level = levelIndex;
  // The template's button and image sit on the button's own object unless bound elsewhere.
  if (!button) button = Weak<Button>(object().GetComponent<Button>());
  if (!imageRenderer) imageRenderer = Weak<Image>(object().GetComponent<Image>());
  // Levels count from 0 but are shown from 1, so index 0 reads "Level 1" in the fallback format.
  if (auto* text = levelTextField.Get())
    text->SetText(Strings::Format(Strings::In(context()).Get("level_title").value_or("Level {0}"), level + 1));
  // Init may run again for another level; a second listener would make one tap open the level
  // twice.
  if (auto* b = button.Get(); b && !listening_) {
    listening_ = true;
    b->onClick.AddListener(this, [this] { Clicked(); });
  }
  UpdateSelf();
  return this;
}

void LevelPanel_LevelButton::Clicked() {
  if (!isEnabled) return;
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  if (auto* gm = GameManager::instance(context()).Get()) gm->OpenLevel(level);
}

void LevelPanel_LevelButton::UpdateSelf() {
  auto* gm = GameManager::instance(context()).Get();
  // Without a manager the level counts as locked, and skipped can only be true for an unlocked
  // one.
  bool unlocked = gm && level <= gm->lastUnlockedLevel();
  bool skipped = unlocked && gm->IsLevelSkipped(level);
  isEnabled = unlocked;
  const SpriteRef& look = !unlocked ? disabledSprite : skipped ? skippedSprite : enabledSprite;
  if (auto* image = imageRenderer.Get(); image && !look.empty()) image->SetSprite(look.name);
  if (auto* label = skippedTextField.Get()) label->SetActive(skipped);
}

void LevelPanel_LevelButton::Bind(Binder& b) {
  b.Field("imageRenderer", &LevelPanel_LevelButton::imageRenderer)
      .Field("enabledSprite", &LevelPanel_LevelButton::enabledSprite)
      .Field("disabledSprite", &LevelPanel_LevelButton::disabledSprite)
      .Field("skippedSprite", &LevelPanel_LevelButton::skippedSprite)
      .Field("skippedTextField", &LevelPanel_LevelButton::skippedTextField)
      .Field("levelTextField", &LevelPanel_LevelButton::levelTextField)
      .Field("button", &LevelPanel_LevelButton::button);
}

QX_COMPONENT(LevelPanel_LevelButton);

}  // namespace qx
