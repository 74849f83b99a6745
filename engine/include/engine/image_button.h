#pragma once

#include "engine/sprite.h"
#include "engine/touch_dispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A picture that presses: the selected picture shows while a finger that began on it stays
/// on it, and the callback runs when that finger lifts on it. A pressed button swallows the
/// touch. A disabled button shows its disabled picture (or the normal one when it has none)
/// and ignores touches. Pictures are bare file names.
class ImageButton : public Sprite {
 public:
  using Callback = std::function<void()>;

  ImageButton(const std::string& normal, const std::string& selected, const std::string& disabled,
              Callback callback);
  ~ImageButton() override;
  static std::unique_ptr<ImageButton> create(const std::string& normal, Callback callback) {
    return std::make_unique<ImageButton>(normal, "", "", std::move(callback));
  }
  static std::unique_ptr<ImageButton> create(const std::string& normal, const std::string& selected,
                                             Callback callback) {
    return std::make_unique<ImageButton>(normal, selected, "", std::move(callback));
  }
  static std::unique_ptr<ImageButton> create(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Callback callback) {
    return std::make_unique<ImageButton>(normal, selected, disabled, std::move(callback));
  }
  std::string className() const override { return "ImageButton"; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isPressed() const { return pressed_; }
  const std::string& normalImage() const { return normal_; }
  const std::string& selectedImage() const { return selected_; }
  const std::string& disabledImage() const { return disabled_; }

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();
  void setPressed(bool pressed);
  void showState();

  std::string normal_;
  std::string selected_;
  std::string disabled_;
  Callback callback_;
  bool enabled_ = true;
  bool pressed_ = false;
  bool tracking_ = false;  ///< a touch that began on the button is still down
  ListenerId listener_ = 0;
};

}  // namespace engine
