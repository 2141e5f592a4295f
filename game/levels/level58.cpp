// "Get the car to the finish line!": the drive takes 4.5 s but the counter stops the car at 0,
// 3 s after the start. Tapping the counter three times smashes it, and a smashed counter stops nothing.
#include "game/levels/level58.h"

#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level58::OnStart() {
  // Res puts the car back at this position, so it must be read before the first Res below.
  if (araba) arabaStartPos = araba->object().Position();
  if (sayac) sayac->onClick.AddListener(this, [this] { Blow(); });
  if (araba) araba->onClick.AddListener(this, [this] { Drive(); });
  Res();
}

void Level58::Res() {
  if (Button* car = araba.Get()) {
    // The drive is stopped before the car is moved; a running one would keep writing x and pull
    // the car off the start.
    Tweens(*this).KillById(TweenId(&car->object()));
    if (auto* engine = car->object().GetComponent<AudioSource>()) engine->Stop();
    car->object().SetPosition(arabaStartPos);
    car->interactable = true;
  }
  count = 3;
  for (auto* o : {catlak1.Get(), catlak2.Get(), broken.Get()})
    if (o) o->SetActive(false);
  if (sayac) sayac->object().SetActive(true);
  ShowCount(sayac3);
}

void Level58::ShowCount(const SpriteRef& s) {
  if (auto* img = sayac ? sayac->object().GetComponent<Image>() : nullptr) img->SetSprite(s.name);
}

// The count goes 3, 2, 1, 0: the first two taps each show a crack, the third shows the broken
// counter and hides the whole one. That hidden object is what Drive checks at 0, so the count
// itself never has to be compared there.
void Level58::Blow() {
  count -= 1;
  auto* audio = object().GetComponent<AudioSource>();
  if (audio) audio->Stop();
  auto play = [audio](const SoundRef& clip) {
    if (!audio) return;
    audio->SetClip(clip);
    audio->Play();
  };
  if (count == 2) {
    play(catlamaAudio1);
    if (catlak1) catlak1->SetActive(true);
  } else if (count == 1) {
    play(catlamaAudio2);
    if (catlak2) catlak2->SetActive(true);
  } else {
    play(catlamaAudio3);
    if (broken) broken->SetActive(true);
    if (sayac) sayac->object().SetActive(false);
  }
}

void Level58::Drive() {
  Button* car = araba.Get();
  if (!car) return;
  Object* carObj = &car->object();
  if (auto* engine = carObj->GetComponent<AudioSource>()) engine->Play();
  // The car takes no more taps until Res, so a second drive cannot start on top of this one.
  car->interactable = false;
  Weak<Object> weakCar(carObj);
  // Only x is tweened, so y stays as it was. The id comes from the car object, which lets both Res
  // and the countdown end this drive without keeping the tween.
  Tweens(*this)
      .To<float>([weakCar] { return weakCar ? weakCar->rect.anchoredPosition.x : 0.0f; },
                 [weakCar](float x) {
                   if (weakCar) weakCar->rect.anchoredPosition.x = x;
                 },
                 finishX, driveTime, carObj->Token())
      ->SetEase(Ease::Linear)
      .SetId(TweenId(carObj))
      .OnComplete([this, weakCar] {
        if (weakCar) RightAnswerAt(weakCar->Position(), object());
      });
  // The counter runs from the moment the car starts: 3, 2, 1, 0. Each step is timed from the
  // start, not from the step before, so 0 comes exactly 3 s after it.
  ExtensionMethods::WaitAndDo(this, tickTime, [this] { ShowCount(sayac2); });
  ExtensionMethods::WaitAndDo(this, 2 * tickTime, [this] { ShowCount(sayac1); });
  // This decides the attempt. With the counter smashed it returns, and the drive runs on to 4.5 s
  // and its right answer. With the counter still up, the linear drive is cut at 3 / 4.5, two
  // thirds of the way, and the end of the wrong marker calls Res for another try.
  ExtensionMethods::WaitAndDo(this, 3 * tickTime, [this, weakCar] {
    ShowCount(sayac0);
    if (!sayac || !sayac->object().activeSelf() || !weakCar) return;
    Tweens(*this).KillById(TweenId(weakCar.Get()));
    if (auto* engine = weakCar->GetComponent<AudioSource>()) engine->Stop();
    WrongAnswerAt(weakCar->Position(), object(), [this] { Res(); });
  });
}

void Level58::Bind(Binder& b) {
  b.Field("araba", &Level58::araba)
      .Field("sayac", &Level58::sayac)
      .Field("sayac3", &Level58::sayac3)
      .Field("sayac2", &Level58::sayac2)
      .Field("sayac1", &Level58::sayac1)
      .Field("sayac0", &Level58::sayac0)
      .Field("catlak1", &Level58::catlak1)
      .Field("catlak2", &Level58::catlak2)
      .Field("broken", &Level58::broken)
      .Field("catlamaAudio1", &Level58::catlamaAudio1)
      .Field("catlamaAudio2", &Level58::catlamaAudio2)
      .Field("catlamaAudio3", &Level58::catlamaAudio3);
}

QX_COMPONENT(Level58);

}  // namespace qx
