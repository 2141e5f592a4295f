// "Get rid of the OK button!": the button can be dragged. Pushed off to the left it is gone and the
// level is passed; pushed to the right it pops back to the middle, which keeps players guessing.
// Once out far enough it leaves for good: it flies off the edge, spinning.
#include "game/levels/level10.h"

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level10::OnStart() {
  if (ok) startPos = ok->Position();
}

void Level10::OnUpdate() {
  if (gameOver || !ok) return;
  float x = ok->rect.anchoredPosition.x;
  if (x < -450) {
    gameOver = true;
    RightAnswerAt(correctPrefab, object().Position(), object());
    Leave(*ok);
  } else if (x > 310) {
    ResetOk();
  }
}

void Level10::Leave(Object& button) {
  StopDragging(button.GetComponent<DraggableItem>());
  Vec2 off{-1150, button.rect.anchoredPosition.y + 60};
  DOAnchorPos(&button, off, kLeaveSeconds)->SetEase(Ease::InBack);
  DORotate(&button, 35, kLeaveSeconds)->SetEase(Ease::InQuad);
  DOScale(&button, 0.6f, kLeaveSeconds)->SetEase(Ease::InQuad);
}

void Level10::ResetOk() {
  Object* old = ok.Get();
  Object* clone = engine()->Instantiate(*old, startPos, 0, &object());
  Destroy(old);
  ok.Reset(clone);
  if (!clone) return;
  // The finger that pushed the old button must grab the new one again.
  if (auto* item = clone->GetComponent<DraggableItem>()) item->OnPointerUp();
}

void Level10::Bind(Binder& b) { b.Field("ok", &Level10::ok).Field("correctPrefab", &Level10::correctPrefab); }

QX_COMPONENT(Level10);
QX_COMPONENT(Level10_Ok);

}  // namespace qx
