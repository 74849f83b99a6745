#pragma once

#include "engine/sprite.h"

#include <memory>
#include <string>

namespace engine {

/// A picture shown from its left edge up to a share of its width: a filling bar. Its content
/// size stays the whole picture's; only the filled part is drawn.
class ProgressBar : public Sprite {
 public:
  /// Full (100) at first.
  explicit ProgressBar(const std::string& bareFileName);
  static std::unique_ptr<ProgressBar> create(const std::string& bareFileName) {
    return std::make_unique<ProgressBar>(bareFileName);
  }
  std::string className() const override { return "ProgressBar"; }

  /// 0 (nothing shown) to 100 (the whole picture); clamped.
  void setPercent(float percent);
  float percent() const { return percent_; }

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  float percent_ = 100;
};

}  // namespace engine
