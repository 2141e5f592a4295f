// "Make the text disappear!": tapping does nothing, but a finger kept on the words for two
// seconds fades them out. Lifting early brings the black text back.
#include "game/levels/level37_1.h"

#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level37_1::OnStart() {
  t = Weak<Text>(object().GetComponent<Text>());
  if (!t) Log::Error(object().Path() + ": Level37_1 needs a Text on its own object");
}

bool Level37_1::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up;
}

void Level37_1::OnPointerDown(PointerEventData&) {
  if (!t) return;
  // A second finger restarts the fade rather than running a second one that would answer twice.
  if (tw) tw->Kill(false);
  auto fade = DOColor(t.Get(), Color{0, 0, 0, 0}, 2.0f);
  fade->OnComplete([this] {
    Object* parent = object().Parent();
    if (!parent) parent = &object();
    RightAnswerAt(parent->Position(), *parent);
    object().SetActive(false);
  });
  tw = fade;
}

void Level37_1::OnPointerUp(PointerEventData&) {
  if (t) t->color = Color{0, 0, 0, 1};
  if (tw) tw->Kill(false);
  tw.reset();
}

QX_COMPONENT(Level37_1);

}  // namespace qx
