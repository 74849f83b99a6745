/*
 * Replaces the running scene with one found by name or handed over ready-made. The named path
 * builds its scene through the registry, then joins the other path, which passes ownership to the
 * director. Without a scene, either path logs and leaves the running one in place.
 */
#include "screen_kit/screen_change.h"

#include "engine/director.h"
#include "engine/log.h"
#include "screen_kit/screen_registry.h"

#include <string>

namespace {

constexpr const char* kTag = "ScreenChange";

std::string runningScreenName() {
  engine::Scene* running = engine::Director::instance().runningScene();
  return running != nullptr ? running->className() : "no screen";
}

}  // namespace

bool ScreenChange::to(std::string_view screen, float fadeSeconds) {
  std::unique_ptr<engine::Scene> scene = ScreenRegistry::instance().create(screen);
  // Null also when a listed factory itself returns null, so the message covers both cases.
  if (!scene) {
    engine::log(kTag, "====no screen " + std::string(screen) + " in this build; staying on " +
                          runningScreenName());
    return false;
  }
  toScene(std::move(scene), fadeSeconds);
  return true;
}

void ScreenChange::toScene(std::unique_ptr<engine::Scene> scene, float fadeSeconds) {
  if (!scene) {
    engine::log(kTag, "====no scene to change to; staying on " + runningScreenName());
    return;
  }
  engine::Director::instance().replaceScene(std::move(scene), fadeSeconds);
}
