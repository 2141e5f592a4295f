#include "game/levels/answer_markers.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/game_manager.h"

namespace qx {

Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  Object* marker = Engine::Current()->Instantiate(tpl, at, 0, &level);
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr) {
    m->WinOnDestroyed();
    return marker;
  }
  // The answer was right: without a marker to wait for, the level must still go on.
  Log::Error(level.Path() + ": correct-marker template \"" + tpl.name +
             "\" gave no marker with AutoDestroySelf; going on to the level-complete screen");
  if (auto* gm = GameManager::instance.Get()) gm->LevelPassed();
  return marker;
}

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  return Engine::Current()->Instantiate(tpl, at, 0, &level);
}

}  // namespace qx
