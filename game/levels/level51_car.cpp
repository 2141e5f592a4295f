/*
 * A tap slides the car along the bridge, and a finished drive gives the right answer. A trigger
 * contact ends the drive by its tween id, swaps the whole bridge for the broken one and drops the
 * car; half a second later the wrong marker appears, and its end asks Level51 for a new attempt.
 */
#include "game/levels/level51_car.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/level51.h"

namespace qx {

void Level51_car::OnStart() {
  auto* button = object().GetComponent<Button>();
  if (!button) {
    Log::Error(object().Path() + ": Level51_car needs a Button on its object");
    return;
  }
  Weak<Button> weak(button);
  button->onClick.AddListener(this, [this, weak] {
    if (weak) weak->interactable = false;
    Object* car = &object();
    Vec2 to{kArrivalX, car->rect.anchoredPosition.y};
    DOAnchorPos(car, to, kDriveSeconds)->SetId("car").OnComplete([this] {
      Object* parent = object().Parent();
      Object* grandparent = parent ? parent->Parent() : nullptr;
      if (grandparent) RightAnswerInside(*grandparent);
    });
  });
}

void Level51_car::OnTriggerEnter2D(Collider2D&) {
  // A wrecked car stays where it broke; a second contact (the crack let go again) must not
  // rebuild the next attempt as well.
  if (crashed) return;
  crashed = true;
  // The drive has to go before Fall starts: both move the anchored position, and a drive left
  // running would go on to its right answer.
  Tweens(*this).KillById("car");
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    Object* parent = object().Parent();
    if (!parent) return;
    // Inst destroys the current items, so the callback keeps the context, not the car, and looks
    // the level up only when it runs.
    WrongAnswerAt(parent->Position(), *parent, [&game = context()] {
      if (auto* level = Level51::instance(game).Get()) level->Inst();
    });
  });
  Fall();
  if (auto* b = bridge.Get()) b->SetActive(false);
  if (auto* b = broken.Get()) b->SetActive(true);
  if (auto* sound = object().GetComponent<AudioSource>()) sound->Play();
}

void Level51_car::Fall() {
  // Through the gap the broken deck leaves, nose first, and down into the river.
  Object* car = &object();
  Vec2 at = car->rect.anchoredPosition;
  DOAnchorPos(car, {at.x + 60, at.y - kFallDepth}, kFallSeconds)->SetEase(Ease::InQuad);
  DORotate(car, -70, kFallSeconds)->SetEase(Ease::InQuad);
  // The fade starts at 0.8 - 0.2 = 0.6 s and ends at 0.9 s, just after the fall.
  if (auto* img = car->GetComponent<Image>()) DOFade(img, 0, 0.3f)->SetDelay(kFallSeconds - 0.2f);
}

void Level51_car::Bind(Binder& b) { b.Field("bridge", &Level51_car::bridge).Field("broken", &Level51_car::broken); }

QX_COMPONENT(Level51_car);

}  // namespace qx
