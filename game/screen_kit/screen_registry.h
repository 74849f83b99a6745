#pragma once

#include "engine/scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Every full screen of the game by class name, with the function that builds a new scene of
/// it. Screens are reached through it by name, so a screen can lead to one that is not built
/// yet: until the missing one is listed, asking for it gives nothing. Main thread only.
class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<engine::Scene>()>;

  /// The game's registry, filled with the list of `registerGameScreens` on first use.
  static ScreenRegistry& instance();

  /// Adds or replaces the screen `name`.
  void add(std::string name, Factory factory);
  void remove(std::string_view name);
  bool has(std::string_view name) const;
  /// A new scene of the screen `name`; null when no such screen is listed.
  std::unique_ptr<engine::Scene> create(std::string_view name) const;
  /// Every listed name, sorted.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

/// The explicit list of the game's screens (screen_list.cpp): each screen's owner adds its
/// line there when the screen lands.
void registerGameScreens(ScreenRegistry& registry);
