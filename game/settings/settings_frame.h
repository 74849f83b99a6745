#pragma once

#include "engine/geometry.h"
#include "engine/menu_item.h"

#include <functional>
#include <string>

namespace engine {
class Layer;
class Menu;
}  // namespace engine

/// The two pictures of an on/off switch.
struct SwitchPictures {
  const char* on;
  const char* off;
};

/// What the settings screen and its two preference screens share: the news ticker along the
/// top, the bottom strip, the panel and the menu (z 1, above the panel) that holds the
/// screen's buttons. Building it asks the host for the two ads.
class SettingsFrame {
 public:
  SettingsFrame() = delete;

  static constexpr const char* kTickerName = "telop";

  /// Adds the ticker, strip, menu and panel to `screen` in that order and returns the menu.
  static engine::Menu& addTo(engine::Layer& screen);
  /// A picture button in `menu` at `position`, named `name` for the harness and the tests.
  static engine::MenuItemImage& addButton(engine::Menu& menu, const std::string& normal,
                                          const std::string& pressed, engine::Vec2 position,
                                          const std::string& name, std::function<void()> onTap);
  /// A switch: a button whose normal and pressed picture both show the state `on`.
  static engine::MenuItemImage& addSwitch(engine::Menu& menu, const SwitchPictures& pictures,
                                          bool on, engine::Vec2 position, const std::string& name,
                                          std::function<void()> onTap);
  static void showSwitch(engine::MenuItemImage& button, const SwitchPictures& pictures, bool on);
  /// A picture at `position` on `screen`.
  static void addPicture(engine::Layer& screen, const std::string& picture, engine::Vec2 position);
  /// Asks the host to take the two ads away; every way out of the preference screens does.
  static void removeAds();
};
