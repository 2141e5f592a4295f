#include "game/levels/answer_markers.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/stand_in_badge.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/game_manager.h"
#include "game/levels/cheer.h"

namespace qx {

namespace {

GameManager* ManagerOf(const Object& level) {
  Engine* e = level.engine();
  return e ? GameManager::instance(e->context()).Get() : nullptr;
}

// A cross still fading from an earlier try would peek out under the tick and say "wrong" about a
// solved level; whatever it was to put back once gone no longer applies either.
void DismissWrongMarkers(Engine& e) {
  for (auto* m : e.SceneRoot().GetComponentsInChildren<AutoDestroySelf>(true))
    if (!m->ended() && m->Kind() == MarkerKind::wrong) m->Dismiss();
}

Object* Passing(Object* marker, const TemplateRef& tpl, Object& level) {
  if (Engine* e = level.engine()) {
    DismissWrongMarkers(*e);
    // The scene's own payoff plays with the tick.
    Cheer::AllInScene(*e);
  }
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr) {
    m->WinOnDestroyed();
    return marker;
  }
  // The answer was right: without a marker to wait for, the level must still go on.
  Log::Error(level.Path() + ": correct-marker template \"" + tpl.name +
             "\" gave no marker with AutoDestroySelf; going on to the level-complete screen");
  PassLevel(level);
  return marker;
}

}  // namespace

Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  return Passing(level.engine()->Instantiate(tpl, at, 0, &level), tpl, level);
}

Object* RightAnswerInside(const TemplateRef& tpl, Object& level) {
  return Passing(level.engine()->Instantiate(tpl, &level), tpl, level);
}

Object* SuccessSparkleAt(Vec2 at, Object& parent) {
  return parent.engine()->Instantiate(TemplateRef{"SuccessSparkle"}, at, 0, &parent);
}

Vec2 RightOf(const Object& o, float width) {
  constexpr float kGap = 12;
  Rect r = o.WorldRect();
  return {r.x + r.w + kGap + width / 2, r.y + r.h / 2};
}

Object& ParentOrRoot(Object& o) { return o.Parent() ? *o.Parent() : o.engine()->SceneRoot(); }

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level) {
  // A player who got it wrong has tried: the keys standing in for more fingers may be named now.
  StandInBadge::RevealInScene(*level.engine());
  return level.engine()->Instantiate(tpl, at, 0, &level);
}

Object* WrongAnswerInside(const TemplateRef& tpl, Object& level) {
  StandInBadge::RevealInScene(*level.engine());
  return level.engine()->Instantiate(tpl, &level);
}

Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level, std::function<void()> then) {
  Object* marker = WrongAnswerAt(tpl, at, level);
  // The callback is moved only into a marker that can report its end; otherwise it is dropped and
  // the log says so.
  if (auto* m = marker ? marker->GetComponent<AutoDestroySelf>() : nullptr)
    m->OnDestroyed(std::move(then));
  else
    Log::Error(level.Path() + ": wrong-marker template \"" + tpl.name +
               "\" gave no marker with AutoDestroySelf, so the level is not put back");
  return marker;
}

bool GameRuns(const Object& level) { return ManagerOf(level) != nullptr; }
bool GameRuns(const Component& level) { return GameRuns(level.object()); }

const TemplateRef* CorrectMarker(const Object& level) {
  auto* gm = ManagerOf(level);
  return gm ? &gm->correctPrefab : nullptr;
}

const TemplateRef* WrongMarker(const Object& level) {
  auto* gm = ManagerOf(level);
  return gm ? &gm->wrongPrefab : nullptr;
}

void PassLevel(const Object& level) {
  if (auto* gm = ManagerOf(level)) gm->LevelPassed();
}
void PassLevel(const Component& level) { PassLevel(level.object()); }

Object* RightAnswerAt(Vec2 at, Object& level) {
  auto* tpl = CorrectMarker(level);
  return tpl ? RightAnswerAt(*tpl, at, level) : nullptr;
}

Object* RightAnswerInside(Object& level) {
  auto* tpl = CorrectMarker(level);
  return tpl ? RightAnswerInside(*tpl, level) : nullptr;
}

Object* WrongAnswerAt(Vec2 at, Object& level) {
  auto* tpl = WrongMarker(level);
  return tpl ? WrongAnswerAt(*tpl, at, level) : nullptr;
}

Object* WrongAnswerAt(Vec2 at, Object& level, std::function<void()> then) {
  auto* tpl = WrongMarker(level);
  return tpl ? WrongAnswerAt(*tpl, at, level, std::move(then)) : nullptr;
}

Object* WrongAnswerInside(Object& level) {
  auto* tpl = WrongMarker(level);
  return tpl ? WrongAnswerInside(*tpl, level) : nullptr;
}

}  // namespace qx
