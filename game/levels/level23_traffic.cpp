// The cars of "The traffic light is broken. Stop the cars!": they keep driving past while the
// light has no red; once it has, they brake and queue before it, in the order they come.
#include "game/levels/level23_traffic.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"

namespace qx {

void Level23_Traffic::OnUpdate() {
  float step = speed * GetTime().deltaTime;
  auto drive = [&](Object& car) {
    Vec2& at = car.rect.anchoredPosition;
    at.x -= step;
    if (at.x >= leaveX) return false;
    at.x += enterX - leaveX;
    return true;  // came round
  };
  if (!stopping) {
    for (auto& c : cars)
      if (Object* car = c.Get()) drive(*car);
    return;
  }
  // A car that had just passed when the light went red hurries off, out of the picture of
  // cars standing at the red.
  step *= kHurry;
  for (size_t i = 0; i < around.size();) {
    Object* car = around[i].Get();
    if (car && !drive(*car)) {
      ++i;
      continue;
    }
    if (car) Brake(*car, kRoundBrakeSeconds);
    around.erase(around.begin() + long(i));
  }
}

void Level23_Traffic::Stop() {
  if (stopping) return;
  stopping = true;
  // Nearest the light first, so no car overtakes another on its way into the queue.
  std::vector<Object*> ahead;
  for (auto& c : cars) {
    Object* car = c.Get();
    if (!car) continue;
    if (car->rect.anchoredPosition.x >= stopX)
      ahead.push_back(car);
    else
      around.emplace_back(car);
  }
  std::sort(ahead.begin(), ahead.end(),
            [](Object* a, Object* b) { return a->rect.anchoredPosition.x < b->rect.anchoredPosition.x; });
  for (Object* car : ahead) {
    Brake(*car);
    // Braking hard in view: the nose dips and the tyres smoke, where the scene gives the car that.
    for (auto* a : car->GetComponentsInChildren<Animator>(true)) a->Play("Brake");
  }
  std::sort(around.begin(), around.end(), [](const Weak<Object>& a, const Weak<Object>& b) {
    return a->rect.anchoredPosition.x < b->rect.anchoredPosition.x;
  });
}

void Level23_Traffic::Brake(Object& car, float seconds) {
  Vec2 at = car.rect.anchoredPosition;
  float place = stopX + gap * float(places++);
  float distance = std::max(0.0f, at.x - place);
  // Easing out from the driving speed: an out-quad starts at twice its mean speed.
  if (seconds <= 0) seconds = speed > 0 ? std::max(0.05f, 2 * distance / speed) : 0.05f;
  DOAnchorPos(&car, {std::min(at.x, place), at.y}, seconds)->SetEase(Ease::OutQuad);
}

void Level23_Traffic::Bind(Binder& b) {
  b.Field("cars", &Level23_Traffic::cars)
      .Field("speed", &Level23_Traffic::speed)
      .Field("enterX", &Level23_Traffic::enterX)
      .Field("leaveX", &Level23_Traffic::leaveX)
      .Field("stopX", &Level23_Traffic::stopX)
      .Field("gap", &Level23_Traffic::gap);
}

QX_COMPONENT(Level23_Traffic);

}  // namespace qx
