/*
 * Keeps a pair of buttons in step with the language in use and switches that language on a tap.
 * Starting up paints the pair and hooks both buttons to one handler, which stops after the click
 * sound when the language is already in use. With a game manager the handler passes the switch on
 * and reopens the settings screen; otherwise it changes the string table itself.
 */
#include "game/ui/language_choice.h"

#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"

namespace qx {
namespace {

void SetLook(const Weak<Button>& button, const SpriteRef& sprite) {
  auto* b = button.Get();
  // An empty sprite reference keeps the button's present picture.
  if (!b || sprite.empty()) return;
  if (auto* image = dynamic_cast<Image*>(b->TargetGraphic())) image->SetSprite(sprite.name);
}

}  // namespace

void LanguageChoice::OnStart() {
  ShowChoice();
  if (auto* b = englishButton.Get()) b->onClick.AddListener(this, [this] { Choose(Strings::English); });
  if (auto* b = turkishButton.Get()) b->onClick.AddListener(this, [this] { Choose(Strings::Turkish); });
}

void LanguageChoice::ShowChoice() {
  bool turkish = Strings::In(context()).curLang() == Strings::Turkish;
  SetLook(englishButton, turkish ? unselectedSprite : selectedSprite);
  SetLook(turkishButton, turkish ? selectedSprite : unselectedSprite);
}

void LanguageChoice::Choose(int language) {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  if (Strings::In(context()).curLang() == language) return;
  auto* gm = GameManager::instance(context()).Get();
  // With no manager the screen is not reopened, so the pair has to be repainted here.
  if (!gm) {
    Strings::In(context()).SetLanguage(language);
    ShowChoice();
    return;
  }
  gm->SetLanguage(language);
  // The screen comes back at once in the new words (the way back still leads where it led).
  gm->OpenSettingsPanel();
}

void LanguageChoice::Bind(Binder& b) {
  b.Field("englishButton", &LanguageChoice::englishButton)
      .Field("turkishButton", &LanguageChoice::turkishButton)
      .Field("selectedSprite", &LanguageChoice::selectedSprite)
      .Field("unselectedSprite", &LanguageChoice::unselectedSprite);
}

QX_COMPONENT(LanguageChoice);

}  // namespace qx
