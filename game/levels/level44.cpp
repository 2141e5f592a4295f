// "Tap the sleeping cat!": the three cats on screen are wide awake. The sleeping one lies just
// off the right edge; a swipe to the left slides the row and brings it in.
#include "game/levels/level44.h"

#include "engine/scene/camera.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level44::OnStart() {
  for (Weak<Button>* awake : {&cat1, &cat2, &cat3}) {
    if (!*awake) continue;
    Weak<Button> cat = *awake;
    cat->onClick.AddListener(this, [this, cat] {
      if (cat) WrongAnswerAt(cat->gameObject()->Position(), object());
    });
  }
  if (cat4)
    cat4->onClick.AddListener(this, [this] {
      if (over || !GameRuns(*this) || !cat4) return;
      over = true;
      cat4->SetInteractable(false);
      RightAnswerAt(cat4->gameObject()->Position(), object());
    });
  slideAmount = object().Size().x;
}

void Level44::OnUpdate() {
  if (slided) return;
  const Input& in = GetInput();
  float x = Camera::ScreenToViewportPoint(in.mousePosition).x;
  if (in.mouseDown) startX = x;
  if (startX && in.mouseHeld && x < *startX - threshold) Slide();
  if (in.mouseUp) startX.reset();
}

void Level44::Slide() {
  slided = true;
  if (Object* row = cats.Get()) DOAnchorPos(row, {-slideAmount, 0}, 1)->SetRelative();
  if (Object* z = zzz.Get()) DOAnchorPos(z, zzzInView, 1);
}

void Level44::Bind(Binder& b) {
  b.Field("cats", &Level44::cats)
      .Field("cat1", &Level44::cat1)
      .Field("cat2", &Level44::cat2)
      .Field("cat3", &Level44::cat3)
      .Field("cat4", &Level44::cat4)
      .Field("zzz", &Level44::zzz)
      .Field("zzzInView", &Level44::zzzInView);
}

QX_COMPONENT(Level44);

}  // namespace qx
