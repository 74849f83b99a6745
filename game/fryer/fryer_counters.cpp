#include "fryer/fryer_counters.h"

#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "fryer/fryer_fonts.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>

namespace fryer_counters {
namespace {

constexpr float kCounterSize = 24;
constexpr float kTotalSize = 18;
constexpr engine::Color3B kTotalColour = {229, 0, 17};

std::string levelText() {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", Utils::getLevel());
  return text;
}

std::string americanText() {
  return std::to_string(engine::KvStore::shared().getInt(StoreKey::kAmerican, 0));
}

/// A label of the counters; `leftAligned` ones grow to the right of their position.
engine::Label& addLabel(engine::Node& screen, const std::string& text, engine::Vec2 at, float size,
                        bool leftAligned) {
  auto label = engine::Label::createWithTTF(
      text, kFryerFont, size, {},
      leftAligned ? engine::TextAlign::Left : engine::TextAlign::Center);
  if (leftAligned) label->setAnchorPoint({0, 0.5f});
  label->setPosition(at);
  return screen.add(std::move(label));
}

void setText(engine::Node& screen, const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(screen.getChildByName(name))) {
    label->setString(text);
  }
}

}  // namespace

std::string withThousandsSeparators(long value) {
  std::string digits = std::to_string(value < 0 ? -(long long)value : (long long)value);
  std::string text = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

void addTo(engine::Node& screen) {
  for (engine::Vec2 at : {engine::Vec2{584, 978}, engine::Vec2{584, 950}}) {
    auto slash = engine::Sprite::create("slash.png");
    slash->setPosition(at);
    screen.add(std::move(slash));
  }
  addLabel(screen, "", {162, 1006}, kCounterSize, true).setTag(kApointTag);
  addLabel(screen, levelText(), {480, 1006}, kCounterSize, false).setName(kLevelName);
  addLabel(screen, americanText(), {192, 980}, kCounterSize, true).setName(kAmericanName);
  addLabel(screen, std::to_string(Utils::getCurrentCollection()), {556, 980}, kCounterSize, false)
      .setName(kCollectionName);
  addLabel(screen, Utils::getTitle(), {204, 952}, kCounterSize, true).setName(kTitleName);
  addLabel(screen, std::to_string(Utils::getCurrentWallpaper()), {556, 952}, kCounterSize, false)
      .setName(kWallpaperName);
  addLabel(screen, "88", {602, 978}, kTotalSize, false).setColor(kTotalColour);
  addLabel(screen, "20", {602, 950}, kTotalSize, false).setColor(kTotalColour);
  refreshApoint(screen);
}

void refresh(engine::Node& screen) {
  setText(screen, kCollectionName, std::to_string(Utils::getCurrentCollection()));
  setText(screen, kWallpaperName, std::to_string(Utils::getCurrentWallpaper()));
  setText(screen, kAmericanName, americanText());
  setText(screen, kLevelName, levelText());
  setText(screen, kTitleName, Utils::getTitle());
}

void refreshApoint(engine::Node& screen) {
  if (auto* label = dynamic_cast<engine::Label*>(screen.getChildByTag(kApointTag))) {
    label->setString(withThousandsSeparators(Utils::getAPointBalance()));
  }
}

}  // namespace fryer_counters
