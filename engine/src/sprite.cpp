/*
 * Shows one picture loaded by name: setting the texture also resizes the node to the picture,
 * while drawing passes the node's current content size as the target.
 */
#include "engine/sprite.h"

#include "engine/renderer.h"
#include "picture_loader.h"

namespace engine {

Sprite::Sprite(const std::string& bareFileName) {
  setAnchorPoint({0.5f, 0.5f});
  setTexture(bareFileName);
}

Sprite::~Sprite() = default;

void Sprite::setTexture(const std::string& bareFileName) {
  textureName_ = bareFileName;
  texture_ = loadPicture(bareFileName);
  // A failed load gives size zero, and draw() then skips the sprite.
  setContentSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toDesign) {
  if (!texture_) return;
  const Color3B c = displayedColor();
  renderer.drawTexture(*texture_, Rect{{0, 0}, texture_->size()}, toDesign, contentSize(),
                       {c.r, c.g, c.b, displayedOpacity()});
}

}  // namespace engine
