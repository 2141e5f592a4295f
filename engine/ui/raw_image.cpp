/*
 * Registers the component and binds its texture fields along with the colour and raycast flag of
 * Graphic.
 */
#include "engine/ui/raw_image.h"

namespace qx {

QX_COMPONENT(RawImage);

void RawImage::Bind(Binder& b) {
  b.Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect)
      .Field("color", &RawImage::color)
      .Field("raycastTarget", &RawImage::raycastTarget)
      .Method("SetTexture", &RawImage::SetTexture);
}

}  // namespace qx
