#pragma once
// The level outcome every level reports: markers cloned at the place of the answer under a parent.
#include <functional>

#include "engine/scene/registry.h"

namespace qx {

/// Clones an AutoDestroySelf correct-marker template at `at` under `level`; its end passes the
/// level. A template without AutoDestroySelf is logged, naming the level object.
Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level);
/// The same, keeping the template's own placement under `level`.
Object* RightAnswerInside(const TemplateRef& tpl, Object& level);
/// A level that passes without a marker still shows its moment of success: a short sparkle at
/// `at` under `parent`, with the correct-answer sound. It reports nothing.
Object* SuccessSparkleAt(Vec2 at, Object& parent);
/// The centre of a marker `width` wide standing just right of `o` (world): beside the key that
/// took the answer, clear of the picture the payoff plays in.
Vec2 RightOf(const Object& o, float width);
/// The object's parent, or the scene root for a top-level object.
Object& ParentOrRoot(Object& o);
/// Clones a wrong-marker template at `at` under `level`; it removes itself.
Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level);
/// The same, and `then` runs when the marker has ended (a level puts itself back to its start).
Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level, std::function<void()> then);
/// A wrong marker keeping the template's own local placement under `level`.
Object* WrongAnswerInside(const TemplateRef& tpl, Object& level);

/// The same markers from the running game's templates. Without a running game (a level in a unit
/// test) nothing is made and they give null.
Object* RightAnswerAt(Vec2 at, Object& level);
Object* RightAnswerInside(Object& level);
Object* WrongAnswerAt(Vec2 at, Object& level);
Object* WrongAnswerAt(Vec2 at, Object& level, std::function<void()> then);
Object* WrongAnswerInside(Object& level);
/// A game runs the level (its manager is live): without one a level gives no outcome.
bool GameRuns(const Component& level);
bool GameRuns(const Object& level);
/// The marker templates of the game that runs the level; null without one.
const TemplateRef* CorrectMarker(const Object& level);
const TemplateRef* WrongMarker(const Object& level);
/// Passes the level in the game that runs it; nothing without one.
void PassLevel(const Component& level);
void PassLevel(const Object& level);

}  // namespace qx
