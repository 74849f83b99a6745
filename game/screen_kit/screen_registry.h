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
/// yet: until the missing one is listed, asking for it gives nothing. The application lists
/// the game's own screens (app/screen_list.h); a test may put a stand-in in place of one, or
/// take one out, before or after. Main thread only.
class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<engine::Scene>()>;

  /// The game's registry, empty until the application lists the game's screens.
  static ScreenRegistry& instance();

  /// Adds or replaces the screen `name`.
  void add(std::string name, Factory factory);
  /// Adds the screen `name` unless a screen of that name was added or removed before: a
  /// stand-in or a removal made ahead of the game's own list keeps its place.
  void addUnlessChosen(std::string name, Factory factory);
  /// The screen `name` is no longer listed, nor listed again by `addUnlessChosen`.
  void remove(std::string_view name);
  /// Forgets every screen, added or removed, as before the game's list.
  void clear();
  bool has(std::string_view name) const;
  /// A new scene of the screen `name`; null when no such screen is listed.
  std::unique_ptr<engine::Scene> create(std::string_view name) const;
  /// Every listed name, sorted.
  std::vector<std::string> names() const;

 private:
  /// A removed screen keeps its name with an empty factory.
  std::map<std::string, Factory, std::less<>> factories_;
};
