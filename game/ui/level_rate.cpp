/*
 * Collects a star rating once and then leads on to the next level. Tapping a star records the
 * rating and wakes the submit button; submitting locks the prompt, opens the store page for a high
 * rating and places a marker whose end opens the level. The not-now button takes the same way on
 * without a rating. After a submit, submitted_ makes later taps do nothing, so the level is opened
 * by one route only.
 */
#include "game/ui/level_rate.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "game/core/ads.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"

namespace qx {

namespace {
// The constant serves here as a zero-based level index; NextLevelPanel opens the prompt when the
// current level is one below it.
void OpenFifthLevel(Context& context) {
  if (auto* gm = GameManager::instance(context).Get()) gm->OpenLevel(Constants::rateAfterlevel);
}
}  // namespace

std::string LevelRate::StorePageUrl() {
  ServiceLinks links = LoadServiceLinks(context());
  return links.storeWebUrl + links.storePackage;
}

void LevelRate::OnStart() {
  for (int i = 0; i < int(stars.size()); ++i)
    if (auto* star = stars[i].Get()) star->onClick.AddListener(this, [this, i] { Choose(i); });
  if (auto* submit = submitButton.Get()) {
    submit->onClick.AddListener(this, [this] { Submit(); });
    // A rating is at least one star: submit wakes up with the first star tapped.
    submit->interactable = curStar > 0;
  }
  if (auto* notNow = notNowButton.Get())
    notNow->onClick.AddListener(this, [this] {
      // After a submit the marker leads on, and opening the level here too would do it twice.
      if (!submitted_) OpenFifthLevel(context());
    });
}

void LevelRate::Choose(int star) {
  if (submitted_) return;
  // Stars are indexed from 0: a tap on index 2 gives a rating of 3 and fills indexes 0 to 2.
  curStar = star + 1;
  if (auto* submit = submitButton.Get()) submit->interactable = true;
  for (int j = 0; j < int(stars.size()); ++j) {
    auto* b = stars[j].Get();
    auto* image = b ? dynamic_cast<Image*>(b->TargetGraphic()) : nullptr;
    const SpriteRef& look = j <= star ? starFull : starEmpty;
    if (image && !look.empty()) image->SetSprite(look.name);
  }
}

void LevelRate::Submit() {
  // Submit is also bound by name, so it checks for itself instead of relying on the button being
  // disabled.
  if (submitted_ || curStar < 1) return;
  submitted_ = true;
  if (auto* submit = submitButton.Get()) submit->interactable = false;
  for (auto& s : stars)
    if (auto* b = s.Get()) b->interactable = false;
  if (auto* thanks = thanksText.Get()) thanks->SetActive(true);
  if (curStar >= 4) context().services().OpenURL(StorePageUrl());
  // The marker appears on the third star, or at the prompt's own position when there is no such
  // star.
  Object* third = stars.size() > 2 && stars[2].Get() ? stars[2].Get()->gameObject() : nullptr;
  Vec2 at = third ? third->Position() : object().Position();
  Object* marker = engine()->Instantiate(correctPrefab, at, 0, &object());
  auto* ends = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr;
  if (!ends) {
    // Without a marker that ends, the prompt would wait for ever: go on at once.
    Log::Error("LevelRate on \"" + object().Path() + "\": correctPrefab \"" + correctPrefab.name +
               "\" is not a marker with AutoDestroySelf; opening the next level directly");
    OpenFifthLevel(context());
    return;
  }
  // Captures the context and not this, so the callback does not need the prompt to be alive still.
  ends->OnDestroyed([&game = context()] { OpenFifthLevel(game); });
}

void LevelRate::Bind(Binder& b) {
  b.Field("correctPrefab", &LevelRate::correctPrefab)
      .Field("submitButton", &LevelRate::submitButton)
      .Field("stars", &LevelRate::stars)
      .Field("starEmpty", &LevelRate::starEmpty)
      .Field("starFull", &LevelRate::starFull)
      .Field("curStar", &LevelRate::curStar)
      .Field("thanksText", &LevelRate::thanksText)
      .Field("notNowButton", &LevelRate::notNowButton)
      .Method("Submit", &LevelRate::Submit);
}

QX_COMPONENT(LevelRate);

}  // namespace qx
