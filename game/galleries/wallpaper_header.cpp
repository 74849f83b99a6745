/*
 * Builds the wallpaper gallery's header and its bottom banner in one call. Pictures, positions and
 * node names equal those of gallery_header with the kWallpaper look plus its banner, so a change
 * of layout in one has to be repeated in the other to keep them alike.
 */
#include "galleries/wallpaper_header.h"

#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/telop.h"
#include "state/utils.h"

#include <memory>
#include <string>

namespace wallpaper_header {
namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr float kFontSize = 46;
constexpr int kTotal = static_cast<int>(Utils::kWallpaperCount);
constexpr engine::Color3B kBlack{0, 0, 0};

engine::Label& addNumber(engine::Node& screen, int value, const char* name) {
  auto& label = screen.add(engine::Label::createWithTTF(std::to_string(value), kFont, kFontSize, {},
                                                        engine::TextAlign::Center));
  label.setColor(kBlack);
  label.setName(name);
  return label;
}

}  // namespace

void addTo(engine::Node& screen, std::function<void()> onClose) {
  screen.add(Telop::create()).showTelop();
  screen.add(engine::Sprite::create("wallpaper_bar.png")).setPosition(320, 994);

  // Read once and used for both the number and the complete mark, so the two cannot disagree.
  const int unlocked = Utils::getCurrentWallpaper();
  auto& count = addNumber(screen, unlocked, kCountName);
  // The count's bottom edge is at y 994, just over the line at 992, with the total below at 968.
  count.setAnchorPoint({0.5f, 0});
  count.setPosition(52, 994);
  screen.add(engine::Sprite::create("line.png")).setPosition(52, 992);
  addNumber(screen, kTotal, kTotalName).setPosition(52, 968);
  if (unlocked >= kTotal) {
    auto& complete = screen.add(engine::Sprite::create("comlete.png"));
    complete.setName(kCompleteName);
    complete.setPosition(52, 994);
  }

  // `onClose` is moved into the button and must not be used after this.
  auto& close = screen.add(
      engine::ImageButton::create("wp_back_off.png", "wp_back_on.png", std::move(onClose)));
  close.setName(kCloseName);
  close.setPosition(586, 992);

  // Anchored at its lower-left corner to sit in the corner of the screen.
  auto& banner = screen.add(engine::Sprite::create("banner.png"));
  banner.setAnchorPoint({0, 0});
  banner.setPosition(0, 0);
}

}  // namespace wallpaper_header
