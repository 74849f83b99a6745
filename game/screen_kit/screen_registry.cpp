#include "screen_kit/screen_registry.h"

ScreenRegistry& ScreenRegistry::instance() {
  static ScreenRegistry registry = [] {
    ScreenRegistry filled;
    registerGameScreens(filled);
    return filled;
  }();
  return registry;
}

void ScreenRegistry::add(std::string name, Factory factory) {
  factories_.insert_or_assign(std::move(name), std::move(factory));
}

void ScreenRegistry::remove(std::string_view name) {
  auto found = factories_.find(name);
  if (found != factories_.end()) factories_.erase(found);
}

bool ScreenRegistry::has(std::string_view name) const { return factories_.contains(name); }

std::unique_ptr<engine::Scene> ScreenRegistry::create(std::string_view name) const {
  auto found = factories_.find(name);
  if (found == factories_.end()) return nullptr;
  return found->second();
}

std::vector<std::string> ScreenRegistry::names() const {
  std::vector<std::string> listed;
  for (const auto& [name, factory] : factories_) listed.push_back(name);
  return listed;
}
