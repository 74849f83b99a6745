#pragma once

#include "engine/backend.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

/// A backend the desktop programs can draw the game with, by the name "--backend" gives.
struct BackendChoice {
  const char* name;
  const char* summary;
  /// The backend, or null with `why` (no display, for a window).
  std::unique_ptr<engine::Backend> (*make)(std::string& why);
};

/// Every backend, the window first.
const std::vector<BackendChoice>& backendChoices();
/// The backend of that name, or null.
const BackendChoice* findBackend(std::string_view name);
/// "sdl, headless": the names, for a message.
std::string backendNames();

}  // namespace harness
