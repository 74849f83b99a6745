#pragma once

#include "engine/node.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

/// A picture by bare file name. Content size is the picture's size; anchor at the centre.
class Sprite : public Node {
 public:
  /// An empty name makes a sprite that shows nothing until `setTexture`.
  explicit Sprite(const std::string& bareFileName = {});
  ~Sprite() override;
  static std::unique_ptr<Sprite> create(const std::string& bareFileName) {
    return std::make_unique<Sprite>(bareFileName);
  }
  std::string className() const override { return "Sprite"; }

  /// Shows another picture; the content size follows it.
  void setTexture(const std::string& bareFileName);
  std::string textureName() const override { return textureName_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  std::string textureName_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
