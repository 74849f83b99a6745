#pragma once

#include "engine/label.h"
#include "engine/node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;

/// One choice of a Menu. The menu selects it while a finger is on it and activates it when
/// the finger lifts there; a disabled item is skipped by the menu. Anchor at the centre.
class MenuItem : public Node {
 public:
  using Callback = std::function<void()>;

  explicit MenuItem(Callback callback = {});
  std::string className() const override { return "MenuItem"; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }

  void selected();
  void unselected();
  /// Runs the callback when enabled.
  void activate();

 protected:
  /// Shows the state just changed (enabled, selected).
  virtual void refreshLook() {}

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

/// A menu item of pictures (bare file names): normal, selected while pressed, disabled (the
/// normal one when not given). Its content size is its current picture's.
class MenuItemImage : public MenuItem {
 public:
  MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                Callback callback);
  static std::unique_ptr<MenuItemImage> create(const std::string& normal,
                                               const std::string& selected, Callback callback) {
    return std::make_unique<MenuItemImage>(normal, selected, "", std::move(callback));
  }
  static std::unique_ptr<MenuItemImage> create(const std::string& normal,
                                               const std::string& selected,
                                               const std::string& disabled, Callback callback) {
    return std::make_unique<MenuItemImage>(normal, selected, disabled, std::move(callback));
  }
  std::string className() const override { return "MenuItemImage"; }
  std::string textureName() const override;
  /// Replaces the normal and the selected picture (an on/off switch); shown at once.
  void setImages(const std::string& normal, const std::string& selected);

 protected:
  void refreshLook() override;

 private:
  std::string normal_;
  std::string selected_;
  std::string disabled_;
  Sprite* picture_ = nullptr;  ///< owned as a child
};

/// A menu item showing a label; greyed while disabled. Its content size is the label's.
class MenuItemLabel : public MenuItem {
 public:
  MenuItemLabel(std::unique_ptr<Label> label, Callback callback);
  static std::unique_ptr<MenuItemLabel> create(std::unique_ptr<Label> label, Callback callback) {
    return std::make_unique<MenuItemLabel>(std::move(label), std::move(callback));
  }
  std::string className() const override { return "MenuItemLabel"; }
  Label& label() { return *label_; }
  void setDisabledColor(Color3B color);

 protected:
  void refreshLook() override;

 private:
  Label* label_;  ///< owned as a child
  Color3B enabledColor_;
  Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
