/*
 * Places the fryer's counters on the screen and brings them up to date from the stored state.
 * `addTo` has to run first: it creates the labels and gives the changing ones a name or tag, by
 * which the refresh functions find them again. Nothing is cached here, so values are read anew
 * from `Utils`, the key-value store and the wallet on each call. Numbers go through
 * `counter_roll`, the title is replaced directly, and the A-POINT balance has a refresh of its
 * own.
 */
#include "fryer/fryer_counters.h"

#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "fryer/counter_roll.h"
#include "model/wallet.h"
#include "screen_kit/apoint_text.h"
#include "screen_kit/fryer_fonts.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>

namespace fryer_counters {
namespace {

constexpr float kCounterSize = 24;
constexpr float kTotalSize = 18;
// Light on the counter board's dark brown: the values white, the totals a pale red.
constexpr engine::Color3B kValueColour = {255, 250, 240};
constexpr engine::Color3B kTotalColour = {255, 150, 140};

// The board's two columns. Values end on a fixed right edge, so digits line up and grow to
// the left, away from the captions of the art; nothing reaches the side tabs (x 558 on).
constexpr float kLeftValuesRight = 290;
constexpr float kRightValuesRight = 500;
// The slash stands midway between the right edge of the value at 500 and the left edge of the
// total at 520.
constexpr float kSlashX = 510;
constexpr float kTotalsLeft = 520;
constexpr float kTopRow = 1006;
constexpr float kMiddleRow = 980;
constexpr float kBottomRow = 952;

// Level 7 reads "007"; from 1000 on the text simply grows wider.
std::string levelText(long level) {
  char text[16];
  std::snprintf(text, sizeof text, "%03ld", level);
  return text;
}

std::string levelText() { return levelText(Utils::getLevel()); }

std::string plainNumber(long value) { return std::to_string(value); }

// The same stored count that `FirstVisitGuide` watches to notice a harvest.
int american() { return engine::KvStore::shared().getInt(StoreKey::kAmerican, 0); }

std::string americanText() { return std::to_string(american()); }

enum class Edge { Left, Right };

/// A label of the counters whose `edge` stays at `at` whatever its text.
engine::Label& addLabel(engine::Node& screen, const std::string& text, engine::Vec2 at, float size,
                        Edge edge, engine::Color3B colour = kValueColour) {
  // The anchor holds the chosen edge in place: with an x anchor of 1, going from "9" to "10"
  // widens the label to the left and its right edge stays put.
  const bool left = edge == Edge::Left;
  auto label = engine::Label::createWithTTF(
      text, kFryerFont, size, {}, left ? engine::TextAlign::Left : engine::TextAlign::Right);
  label->setAnchorPoint({left ? 0.0f : 1.0f, 0.5f});
  label->setPosition(at);
  label->setColor(colour);
  return screen.add(std::move(label));
}

// Does nothing when the screen has no label of that name, so a refresh before `addTo` has no
// effect.
void setText(engine::Node& screen, const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Label*>(screen.getChildByName(name))) {
    label->setString(text);
  }
}

void rollTo(engine::Node& screen, const char* name, long value,
            const counter_roll::Format& format) {
  if (auto* label = dynamic_cast<engine::Label*>(screen.getChildByName(name))) {
    counter_roll::rollTo(*label, value, format);
  }
}

}  // namespace

void addTo(engine::Node& screen) {
  // Only the middle and bottom rows have a total, so only they get a slash.
  for (float row : {kMiddleRow, kBottomRow}) {
    auto slash = engine::Sprite::create("slash.png");
    slash->setPosition(kSlashX, row - 2);
    screen.add(std::move(slash));
  }
  // Starts empty, which `counter_roll` reads as no number, so the refresh at the end of this
  // function shows the balance at once instead of rolling up from 0. The label is found by tag and
  // gets no name here, so its rolling copy falls back to "apoint_rolling".
  addLabel(screen, "", {kLeftValuesRight, kTopRow}, kCounterSize, Edge::Right).setTag(kApointTag);
  addLabel(screen, americanText(), {kLeftValuesRight, kMiddleRow}, kCounterSize, Edge::Right)
      .setName(kAmericanName);
  addLabel(screen, Utils::getTitle(), {kLeftValuesRight, kBottomRow}, kCounterSize, Edge::Right)
      .setName(kTitleName);
  addLabel(screen, levelText(), {kRightValuesRight, kTopRow}, kCounterSize, Edge::Right)
      .setName(kLevelName);
  addLabel(screen, std::to_string(Utils::getCurrentCollection()), {kRightValuesRight, kMiddleRow},
           kCounterSize, Edge::Right)
      .setName(kCollectionName);
  addLabel(screen, std::to_string(Utils::getCurrentWallpaper()), {kRightValuesRight, kBottomRow},
           kCounterSize, Edge::Right)
      .setName(kWallpaperName);
  // The totals are fixed text without a name or tag, so no refresh reaches them; a change in the
  // number of collection entries or wallpapers has to be made here.
  addLabel(screen, "88", {kTotalsLeft, kMiddleRow - 2}, kTotalSize, Edge::Left, kTotalColour);
  addLabel(screen, "20", {kTotalsLeft, kBottomRow - 2}, kTotalSize, Edge::Left, kTotalColour);
  refreshApoint(screen);
}

void refresh(engine::Node& screen) {
  rollTo(screen, kCollectionName, Utils::getCurrentCollection(), plainNumber);
  rollTo(screen, kWallpaperName, Utils::getCurrentWallpaper(), plainNumber);
  rollTo(screen, kAmericanName, american(), plainNumber);
  // The lambda picks the overload that takes a value, as the bare name `levelText` would be
  // ambiguous. Every passing number is formatted by it, so a roll from 9 to 10 goes from "009" to
  // "010" without losing its zeros.
  rollTo(screen, kLevelName, Utils::getLevel(), [](long level) { return levelText(level); });
  setText(screen, kTitleName, Utils::getTitle());
}

// Separate from `refresh`, which leaves the balance alone: after a change in both, call both. The
// thousands separators in the shown text do not disturb the next roll, since `shownNumber` skips
// commas.
void refreshApoint(engine::Node& screen) {
  if (auto* label = dynamic_cast<engine::Label*>(screen.getChildByTag(kApointTag))) {
    counter_roll::rollTo(*label, Wallet::balance(), apoint_text::withThousandsSeparators);
  }
}

}  // namespace fryer_counters
