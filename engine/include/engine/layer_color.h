#pragma once

#include "engine/layer.h"

#include <memory>

namespace engine {

/// A layer filled with one colour; the colour's alpha becomes the node's opacity, so it
/// fades like any other node. Its fill is its own look, not a tint for what it holds: colour
/// and opacity do not cascade to its children unless turned on again.
class LayerColor : public Layer {
 public:
  /// `size` of zero width or height means the design size.
  explicit LayerColor(Color4B color, Size size = {});
  static std::unique_ptr<LayerColor> create(Color4B color, Size size = {}) {
    return std::make_unique<LayerColor>(color, size);
  }
  std::string className() const override { return "LayerColor"; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;
};

}  // namespace engine
