#pragma once
// The level outcome every level reports: markers cloned at the place of the answer under a parent.
#include "engine/scene/registry.h"

namespace qx {

/// Clones an AutoDestroySelf correct-marker template at `at` under `level`; its end passes the
/// level. A template without AutoDestroySelf is logged, naming the level object.
Object* RightAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level);
/// The same, keeping the template's own placement under `parent`.
Object* RightAnswerInside(const TemplateRef& tpl, Object& parent);
/// Clones a wrong-marker template at `at` under `level`; it removes itself.
Object* WrongAnswerAt(const TemplateRef& tpl, Vec2 at, Object& level);

}  // namespace qx
