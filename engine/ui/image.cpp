/*
 * Binds the element's fields and two methods by name for scenes, and guards what comes in: sprite
 * names are checked through the owning engine, sizes and fill amounts before use.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"

namespace qx {

QX_COMPONENT(Image);

void Image::Bind(Binder& b) {
  b.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("type", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Method("SetSprite", &Image::SetSprite)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(const std::string& name) {
  // Only a game knows its pictures; an image in no game yet has nothing to check against.
  Engine* e = engine();
  if (!name.empty() && e && !e->context().assets().catalog().HasSprite(name))
    Log::Error("Image on \"" + object().Path() + "\": unknown sprite \"" + name + "\"");
  sprite.name = name;
}

void Image::SetNativeSize() {
  Engine* e = engine();
  if (sprite.empty() || !e) return;
  Vec2 size = e->SpriteNativeSize(sprite.name);
  // A zero or negative side leaves the object's size alone, so it can't collapse.
  if (size.x <= 0 || size.y <= 0) return;
  object().SetSize(size);
}

float Image::FillAmount() const { return std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.f, 1.f) : 0.f; }

}  // namespace qx
