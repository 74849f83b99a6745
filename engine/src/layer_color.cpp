#include "engine/layer_color.h"

#include "engine/renderer.h"

namespace engine {

LayerColor::LayerColor(Color4B color, Size size) {
  if (size.width > 0 && size.height > 0) setContentSize(size);
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // A black veil at alpha 100 would otherwise draw the dialog on it black and translucent.
  setCascadeColorEnabled(false);
  setCascadeOpacityEnabled(false);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const Color3B c = displayedColor();
  renderer.fillRect(toDesign, contentSize(), {c.r, c.g, c.b, displayedOpacity()});
}

}  // namespace engine
