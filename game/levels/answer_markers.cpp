#include "game/levels/answer_markers.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/stand_in_badge.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/game_manager.h"
#include "game/levels/cheer.h"

namespace qx {

namespace {

Object* Passing(Object* marker, const TemplateRef& tpl, Object& level) {
  // The scene's own payoff plays with the tick.
  Cheer::AllInScene();
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr) {
    m->WinOnDestroyed();
    return marker;
  }
  // The answer was right: without a marker to wait for, the level must still go on.
  Log::Error(level.Path() + ": correct-marker template \"" + tpl.name +
             "\" gave no marker with AutoDestroySelf; going on to the level-complete screen");
  PassLevel();
  return marker;
}

}  // namespace

Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  return Passing(Engine::Current()->Instantiate(tpl, at, 0, &level), tpl, level);
}

Object* RightAnswerInside(const TemplateRef& tpl, Object& level) {
  return Passing(Engine::Current()->Instantiate(tpl, &level), tpl, level);
}

Object* SuccessSparkleAt(Vec2 at, Object& parent) {
  return Engine::Current()->Instantiate(TemplateRef{"SuccessSparkle"}, at, 0, &parent);
}

Object& ParentOrRoot(Object& o) { return o.Parent() ? *o.Parent() : Engine::Current()->SceneRoot(); }

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  // A player who got it wrong has tried: the keys standing in for more fingers may be named now.
  StandInBadge::RevealInScene();
  return Engine::Current()->Instantiate(tpl, at, 0, &level);
}

Object* WrongAnswerInside(const TemplateRef& tpl, Object& level) {
  StandInBadge::RevealInScene();
  return Engine::Current()->Instantiate(tpl, &level);
}

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level, std::function<void()> then) {
  Object* marker = WrongAnswerAt(tpl, at, level);
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr)
    m->OnDestroyed(std::move(then));
  else
    Log::Error(level.Path() + ": wrong-marker template \"" + tpl.name +
               "\" gave no marker with AutoDestroySelf, so the level is not put back");
  return marker;
}

bool GameRuns() { return GameManager::instance.Get() != nullptr; }

const TemplateRef* CorrectMarker() {
  auto* gm = GameManager::instance.Get();
  return gm ? &gm->correctPrefab : nullptr;
}

const TemplateRef* WrongMarker() {
  auto* gm = GameManager::instance.Get();
  return gm ? &gm->wrongPrefab : nullptr;
}

void PassLevel() {
  if (auto* gm = GameManager::instance.Get()) gm->LevelPassed();
}

Object* RightAnswerAt(Vec2 at, Object& level) {
  auto* tpl = CorrectMarker();
  return tpl ? RightAnswerAt(*tpl, at, level) : nullptr;
}

Object* RightAnswerInside(Object& level) {
  auto* tpl = CorrectMarker();
  return tpl ? RightAnswerInside(*tpl, level) : nullptr;
}

Object* WrongAnswerAt(Vec2 at, Object& level) {
  auto* tpl = WrongMarker();
  return tpl ? WrongAnswerAt(*tpl, at, level) : nullptr;
}

Object* WrongAnswerAt(Vec2 at, Object& level, std::function<void()> then) {
  auto* tpl = WrongMarker();
  return tpl ? WrongAnswerAt(*tpl, at, level, std::move(then)) : nullptr;
}

Object* WrongAnswerInside(Object& level) {
  auto* tpl = WrongMarker();
  return tpl ? WrongAnswerInside(*tpl, level) : nullptr;
}

}  // namespace qx
