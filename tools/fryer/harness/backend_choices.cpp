/*
 * Keeps one table of the ways to draw the game, each a name, a summary and a function that builds
 * the backend. Lookup by name and the joined list of names both read that table, so a new entry
 * shows up in both.
 */
#include "backend_choices.h"

#include "app/app_delegate.h"
#include "engine/headless_backend.h"
#include "engine/sdl_backend.h"

namespace harness {
namespace {

std::unique_ptr<engine::Backend> makeWindow(std::string& why) {
  return engine::SdlBackend::create(AppDelegate::kWindowTitle, AppDelegate::kDesignSize, &why);
}

std::unique_ptr<engine::Backend> makeCanvas(std::string&) {
  return std::make_unique<engine::HeadlessBackend>(AppDelegate::kDesignSize);
}

}  // namespace

const std::vector<BackendChoice>& backendChoices() {
  // Built on the first call and kept until the program ends, so pointers from findBackend stay
  // good.
  static const std::vector<BackendChoice> kChoices{
      {"sdl", "a window on the display (SDL2)", &makeWindow},
      {"headless", "no window: an offscreen canvas, frames one after another at once", &makeCanvas},
  };
  return kChoices;
}

const BackendChoice* findBackend(std::string_view name) {
  for (const BackendChoice& choice : backendChoices()) {
    if (name == choice.name) return &choice;
  }
  return nullptr;
}

std::string backendNames() {
  std::string names;
  for (const BackendChoice& choice : backendChoices()) {
    if (!names.empty()) names += ", ";
    names += choice.name;
  }
  return names;
}

}  // namespace harness
