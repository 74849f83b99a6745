#pragma once

#include "engine/node.h"

namespace engine {

/// The thin bar inside a scroll view's edge that shows which part of the content is in view.
/// It shows while the content moves and fades out once it has rested a moment.
class ScrollBar : public Node {
 public:
  static constexpr float kThickness = 6;       ///< points
  static constexpr float kMargin = 3;          ///< points from the view's edge
  static constexpr float kMinLength = 24;      ///< points
  static constexpr uint8_t kOpacity = 150;     ///< while shown
  static constexpr float kHoldSeconds = 0.5f;  ///< shown after the content rests
  static constexpr float kFadeSeconds = 0.3f;

  ScrollBar();
  std::string className() const override { return "ScrollBar"; }

  /// Places the bar in a view of `viewSize` that shows `visible` (0-1) of its content, scrolled
  /// from the start (0) to the end (1); along the right edge when `vertical`, else the bottom.
  void place(Size viewSize, bool vertical, float visible, float scrolled);
  /// Advances the fade by `dt` seconds; `active` while the content is held or moving.
  void advance(float dt, bool active);

  void draw(Renderer& renderer, const AffineTransform& toDesign) override;

 private:
  float restedFor_ = kHoldSeconds + kFadeSeconds;
  bool needed_ = false;
};

}  // namespace engine
