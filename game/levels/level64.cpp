// "Win the race!": the blue car is slower than both rivals whatever the player does. The nitro
// bottle by the track is the way: dragged onto the blue car before GO, it halves the car's time.
#include "game/levels/level64.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {
namespace {

void SetAnchoredX(const Weak<Object>& o, float x) {
  if (o) o->rect.anchoredPosition.x = x;
}

}  // namespace

void Level64::OnStart() {
  if (TriggerEmitter* n = nitro.Get()) {
    Weak<Object> bottle(&n->object());
    if (auto* drag = n->object().GetComponent<DraggableItem>())
      drag->DragStartedEvent.AddListener(this, [bottle] {
        if (bottle) bottle->SetAsLastSibling();
      });
    // The contact is not checked for a tag. StartRace() closes this way in by turning off the blue
    // car's collider.
    n->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) { Boost(); });
  }
  if (goButton) goButton->onClick.AddListener(this, [this] { StartRace(); });
}

void Level64::Boost() {
  if (nitro) nitro->object().SetActive(false);
  nitroed = true;
  if (Object* car = blue.Get()) {
    Tweens(*this).KillTarget(*car);
    DOScale(car, 1.7f, 0.2f)->SetLoops(6, LoopType::Yoyo);
  }
  if (auto* audio = object().GetComponent<AudioSource>()) audio->Play();
}

void Level64::StartRace() {
  if (goButton) goButton->interactable = false;
  Object* car = blue.Get();
  if (!car) return;
  if (auto* box = car->GetComponent<Collider2D>()) box->SetEnabled(false);
  if (auto* engine = car->GetComponent<AudioSource>()) engine->Play();
  Weak<Object> y = yellow, r = red, b = blue;
  rivalsRun = Tweens(*this).Value<float>(
      rivalsFrom, rivalsTo, rivalsTime,
      [y, r](float x) {
        SetAnchoredX(y, x);
        SetAnchoredX(r, x);
      },
      object().Token());
  // Against the nitro the rivals are left at the start: they are still picking up speed when the
  // blue car is across, a car length and more behind.
  rivalsRun->SetEase(nitroed ? Ease::InSine : Ease::InOutSine);
  Tweens(*this)
      .Value<float>(
          blueFrom, blueTo, nitroed ? blueNitroTime : blueTime,
          [this, b](float x) {
            SetAnchoredX(b, x);
            if (nitroed && !crossed && x >= blueCrossX) Crossed();
          },
          object().Token())
      ->SetEase(Ease::InOutSine)
      .OnComplete([this, b] {
        if (!GameRuns(*this) || !b) return;
        if (auto* engine = b->GetComponent<AudioSource>()) engine->Stop();
        if (nitroed && pit) {
          Vec2 at = pit->Position();
          pit->SetActive(false);
          RightAnswerAt(at, object());
        } else if (nitroed) {
          RightAnswerAt(b->Position() + Vec2{-240, 0}, object());  // behind the car, so the badge shows
        } else
          WrongAnswerAt(b->Position(), object(), [this] { Res(); });
      });
}

void Level64::Crossed() {
  crossed = true;
  if (first) first->SetActive(true);
  if (rivalsRun) rivalsRun->Kill();
  for (Object* car : {yellow.Get(), red.Get()})
    if (car) {
      Vec2 at = car->rect.anchoredPosition;
      DOAnchorPos(car, {at.x + rivalsBrake, at.y}, rivalsBrakeTime)->SetEase(Ease::OutQuad);
    }
}

void Level64::Res() {
  crossed = false;
  if (first) first->SetActive(false);
  SetAnchoredX(yellow, rivalsFrom);
  SetAnchoredX(red, rivalsFrom);
  SetAnchoredX(blue, blueFrom);
  if (auto* box = blue ? blue->GetComponent<Collider2D>() : nullptr) box->SetEnabled(true);
  if (goButton) goButton->interactable = true;
}

void Level64::Bind(Binder& b) {
  b.Field("goButton", &Level64::goButton)
      .Field("yellow", &Level64::yellow)
      .Field("red", &Level64::red)
      .Field("blue", &Level64::blue)
      .Field("nitro", &Level64::nitro)
      .Field("first", &Level64::first)
      .Field("pit", &Level64::pit);
}

QX_COMPONENT(Level64);

}  // namespace qx
