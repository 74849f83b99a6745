#pragma once

#include "engine/node.h"
#include "engine/touch_dispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class ProgressBar;
class Sprite;

/// What a slider tells its event callback.
enum class SliderEvent {
  Pressed,       ///< a finger took the thumb (or the track, which moves the thumb there)
  ValueChanged,  ///< the value changed under the finger; sent once more when it lifts
  Released,      ///< the finger lifted (after that last ValueChanged)
  Cancelled,     ///< the touch was taken away; the value stays where the finger left it
};

/// A horizontal track with a thumb a finger drags and a progress picture filled from the left
/// up to the thumb. The value runs from `minimum()` (thumb at the track's left end) to
/// `maximum()` (right end) in steps of `step()`: by default 0 to 100 in whole steps.
///
/// Content size is the track picture's, anchor at the centre. A finger that lands on the track
/// or the thumb (which may stick out of it) holds the slider and swallows the touch; the value
/// follows the finger along the track. Pictures are bare file names.
class Slider : public Node {
 public:
  using EventCallback = std::function<void(Slider&, SliderEvent)>;

  /// Empty `thumbPressed` or `thumbDisabled` show the normal thumb instead.
  Slider(const std::string& track, const std::string& progress, const std::string& thumb,
         const std::string& thumbPressed = {}, const std::string& thumbDisabled = {});
  ~Slider() override;
  static std::unique_ptr<Slider> create(const std::string& track, const std::string& progress,
                                        const std::string& thumb,
                                        const std::string& thumbPressed = {},
                                        const std::string& thumbDisabled = {}) {
    return std::make_unique<Slider>(track, progress, thumb, thumbPressed, thumbDisabled);
  }
  std::string className() const override { return "Slider"; }

  /// Needs `minimum` < `maximum` (otherwise ignored); the value is clamped into it.
  void setRange(float minimum, float maximum);
  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }
  /// Values are `minimum` plus a whole number of steps; 0 lets them run freely.
  void setStep(float step);
  float step() const { return step_; }
  /// Clamped and rounded to a step; sends no event.
  void setValue(float value);
  float value() const { return value_; }
  /// Where the value stands between minimum (0) and maximum (1).
  float fraction() const;

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }
  void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

  const Sprite& thumb() const { return *thumb_; }
  const ProgressBar& progressBar() const { return *progress_; }

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();
  /// Sets the value under the finger; true when it changed.
  bool followFinger(const Touch& touch);
  float snapped(float value) const;
  void layOut();
  void showThumb();
  void emit(SliderEvent event);

  Sprite* track_ = nullptr;  ///< the children, owned by the tree
  ProgressBar* progress_ = nullptr;
  Sprite* thumb_ = nullptr;
  Node* touchArea_ = nullptr;  ///< track and thumb together: where a finger takes hold
  std::string thumbNormal_;
  std::string thumbPressed_;
  std::string thumbDisabled_;
  float minimum_ = 0;
  float maximum_ = 100;
  float step_ = 1;
  float value_ = 0;
  bool enabled_ = true;
  bool pressed_ = false;
  EventCallback callback_;
  ListenerId listener_ = 0;
};

}  // namespace engine
