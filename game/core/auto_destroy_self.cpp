/*
 * Ends a marker object after its lifetime and then tells the listeners. OnStart reads the lifetime
 * once and arms a single timer, so SetTime has to come before it. The timer and Dismiss share
 * ended_: whichever comes first destroys the object, and the other then does nothing.
 */
#include "game/core/auto_destroy_self.h"

#include <cctype>

#include "engine/scene/engine.h"
#include "game/core/constants.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"

namespace qx {

float AutoDestroySelf::afterFinalValue() const {
  return fetchTimeFromConstants ? Constants::wrongIconStayDur : afterSeconds;
}

AutoDestroySelf* AutoDestroySelf::WinOnDestroyed() {
  // Reached through the live manager at the marker's end, so a manager gone meanwhile is no crash.
  OnDestroyedEvent.AddListener([this] {
    if (auto* gm = GameManager::instance(context()).Get()) gm->LevelPassed();
  });
  return this;
}

AutoDestroySelf* AutoDestroySelf::OnDestroyed(std::function<void()> action) {
  OnDestroyedEvent.AddListener(std::move(action));
  return this;
}

AutoDestroySelf* AutoDestroySelf::SetTime(float time) {
  // Without this, afterFinalValue would keep returning the constant and ignore the new time.
  fetchTimeFromConstants = false;
  afterSeconds = time;
  return this;
}

MarkerKind AutoDestroySelf::Kind() const {
  if (kind != MarkerKind::byName) return kind;
  std::string name = gameObject()->name;
  for (auto& ch : name) ch = char(std::tolower((unsigned char)ch));
  // Tested first, so a name holding both words counts as correct.
  if (name.find("correct") != std::string::npos) return MarkerKind::correct;
  if (name.find("wrong") != std::string::npos) return MarkerKind::wrong;
  return MarkerKind::byName;
}

void AutoDestroySelf::Dismiss() {
  if (ended_) return;
  ended_ = true;
  engine()->Destroy(gameObject());
}

void AutoDestroySelf::OnStart() {
  float lifetime = afterFinalValue();
  ExtensionMethods::WaitAndDo(this, lifetime, [this] {
    if (ended_) return;
    ended_ = true;
    engine()->Destroy(gameObject());
    // ended_ is already set here, so a listener that calls Dismiss does not destroy the object
    // twice.
    OnDestroyedEvent.Invoke();
  });
}

void AutoDestroySelf::Bind(Binder& b) {
  b.Field("fetchTimeFromConstants", &AutoDestroySelf::fetchTimeFromConstants)
      .Field("afterSeconds", &AutoDestroySelf::afterSeconds)
      .Field("OnDestroyedEvent", &AutoDestroySelf::OnDestroyedEvent)
      .Field("kind", &AutoDestroySelf::kind);
}

QX_COMPONENT(AutoDestroySelf);

}  // namespace qx
