/*
 * Maps each screen name to a factory, where a name can be absent, present with a factory, or
 * present with an empty one. Lookups and listings treat an empty factory as no screen, while
 * addUnlessChosen() sees its name as taken.
 */
#include "screen_kit/screen_registry.h"

ScreenRegistry& ScreenRegistry::instance() {
  static ScreenRegistry registry;
  return registry;
}

void ScreenRegistry::add(std::string name, Factory factory) {
  factories_.insert_or_assign(std::move(name), std::move(factory));
}

void ScreenRegistry::addUnlessChosen(std::string name, Factory factory) {
  factories_.try_emplace(std::move(name), std::move(factory));
}

void ScreenRegistry::remove(std::string_view name) {
  // Erasing the entry instead would let a later addUnlessChosen() bring the screen back.
  factories_.insert_or_assign(std::string(name), nullptr);
}

void ScreenRegistry::clear() { factories_.clear(); }

bool ScreenRegistry::has(std::string_view name) const {
  auto found = factories_.find(name);
  return found != factories_.end() && found->second;
}

std::unique_ptr<engine::Scene> ScreenRegistry::create(std::string_view name) const {
  auto found = factories_.find(name);
  if (found == factories_.end() || !found->second) return nullptr;
  return found->second();
}

std::vector<std::string> ScreenRegistry::names() const {
  std::vector<std::string> listed;
  for (const auto& [name, factory] : factories_) {
    if (factory) listed.push_back(name);
  }
  return listed;
}
