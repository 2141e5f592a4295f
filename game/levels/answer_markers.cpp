#include "game/levels/answer_markers.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/auto_destroy_self.h"

namespace qx {

namespace {

Object* PassOnEnd(Object* marker, const TemplateRef& tpl, Object& level) {
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr)
    m->WinOnDestroyed();
  else
    Log::Error(level.Path() + ": correct-marker template \"" + tpl.name +
               "\" gave no marker with AutoDestroySelf, so the level cannot pass");
  return marker;
}

}  // namespace

Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  return PassOnEnd(Engine::Current()->Instantiate(tpl, at, 0, &level), tpl, level);
}

Object* RightAnswerInside(const TemplateRef& tpl, Object& parent) {
  return PassOnEnd(Engine::Current()->Instantiate(tpl, &parent), tpl, parent);
}

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  return Engine::Current()->Instantiate(tpl, at, 0, &level);
}

}  // namespace qx
