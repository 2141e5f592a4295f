// "Make the baby stop crying!": tears always run down. Turned upside down, down is up, the
// tears dry up and the baby laughs.
#include "game/levels/level19.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/raw_image.h"
#include "game/levels/answer_markers.h"

namespace qx {

// Polls the orientation until the first upside-down reading; gameEnd then latches, so later frames
// start no second tween and turning the phone back does not stop the first.
void Level19::OnUpdate() {
  if (gameEnd || GetInput().orientation != DeviceOrientation::PortraitUpsideDown) return;
  gameEnd = true;
  Object* tears = gozyasi.Get();
  Weak<RawImage> raw(tears ? tears->GetComponent<RawImage>() : nullptr);
  // Each step scales from this starting height: at 400, v = 0.5 gives 200. Without tears the tween
  // still runs, as a three-second wait before the answer.
  const float h = tears ? tears->rect.sizeDelta.y : 0;
  Weak<Object> weakTears(tears);
  Tweens(*this)
      .Value(
          1.0f, 0.0f, 3.0f,
          [weakTears, raw, h](float v) {
            if (weakTears) weakTears->rect.sizeDelta.y = h * v;
            // The sampled height shrinks with the rect, so the texture is cropped rather than
            // squashed; y is kept because Level19_gozyasi scrolls it.
            if (raw) raw->uvRect = {0, raw->uvRect.y, raw->uvRect.w, v};
          },
          Token())
      ->OnComplete([this] {
        if (baby) baby->SetSprite(babySmiling.name);
        if (auto* source = gameObject()->GetComponent<AudioSource>()) {
          source->Stop();
          // Without looping, the smile sound plays just once.
          source->loop = false;
          source->SetClip(smileSound);
          source->Play();
        }
        RightAnswerAt(corr, gameObject()->Position(), *gameObject());
      });
}

void Level19::Bind(Binder& b) {
  b.Field("corr", &Level19::corr)
      .Field("gozyasi", &Level19::gozyasi)
      .Field("baby", &Level19::baby)
      .Field("babySmiling", &Level19::babySmiling)
      .Field("smileSound", &Level19::smileSound);
}

QX_COMPONENT(Level19);

}  // namespace qx
