// One apple of the apple level: flies straight up or down and is caught by a finger press. Its
// trail of speed lines is on the side it came from, so a glance tells falling from rising.
#include "game/levels/level7_apple.h"

#include "engine/core/canvas.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "game/interaction/button_extended.h"

namespace qx {

Level7_Apple* Level7_Apple::Init(bool falling) {
  speed_ = (falling ? -1.0f : 1.0f) * float(random().Range(1000, 1100));
  if (Object* trail = gameObject()->Find("trail"); trail && !falling) {
    trail->rect.anchoredPosition.y = -trail->rect.anchoredPosition.y;
    trail->localRotation = 180;
  }
  if (auto* button = gameObject()->GetComponent<ButtonExtended>())
    button->onPress.AddListener(this, [this] {
      Clicked.Invoke();
      Destroy(gameObject());
    });
  return this;
}

Level7_Apple* Level7_Apple::OnClicked(std::function<void()> listener) {
  Clicked.AddListener(std::move(listener));
  return this;
}

// Gone once it is as far past the far edge as it started before the near one, so a long
// session does not pile up apples nobody can see.
void Level7_Apple::OnLateUpdate() {
  RectTransform& rt = gameObject()->rect;
  rt.anchoredPosition.y += speed_ * GetTime().deltaTime;
  const Object* area = gameObject()->Parent();
  const float bound = (area ? area->Size().y : kCanvasHeight) / 2 + 150 + 1;
  if ((speed_ < 0 && rt.anchoredPosition.y < -bound) || (speed_ > 0 && rt.anchoredPosition.y > bound))
    Destroy(gameObject());
}

QX_COMPONENT(Level7_Apple);

}  // namespace qx
