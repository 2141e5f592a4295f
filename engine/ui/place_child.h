#pragma once
// Panels built in code (a help card, a loading ring, a video card) place their parts the way a
// scene file's "pos" and "size" do: by the centre's offset from the parent's and the size.
#include <string>

#include "engine/scene/object.h"

namespace qx {

/// A new last child of `parent`, `pos` from its centre (centred anchors and pivot) and `size`
/// large; live at once under a live parent.
inline Object* PlaceChild(Object* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Object* o = parent->CreateChild(name);
  o->rect.anchoredPosition = pos;
  o->rect.sizeDelta = size;
  return o;
}

}  // namespace qx
