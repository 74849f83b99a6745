#pragma once

#include "engine/layer.h"
#include "engine/menu_item.h"
#include "engine/touch_dispatcher.h"

#include <memory>

namespace engine {

/// A full-screen holder of MenuItems (its children, positioned in its space). A touch that
/// begins on an enabled, visible item is taken and swallowed; the item under the finger is
/// selected as it moves, and the one under it when it lifts is activated. Touches that miss
/// every item pass on. A disabled menu takes no touches.
class Menu : public Layer {
 public:
  Menu();
  ~Menu() override;
  template <class... Items>
  static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
    auto menu = std::make_unique<Menu>();
    (menu->addChild(std::move(items)), ...);
    return menu;
  }
  std::string className() const override { return "Menu"; }

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

 private:
  /// The topmost enabled, visible item under `point`, or null.
  MenuItem* itemAt(Vec2 point) const;
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();

  bool enabled_ = true;
  NodeHandle tracked_;  ///< the item under the finger
  bool tracking_ = false;
  ListenerId listener_ = 0;
};

}  // namespace engine
