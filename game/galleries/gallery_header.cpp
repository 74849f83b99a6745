/*
 * Builds the top of a gallery screen from a look, so that galleries differ only in the data they
 * pass. The count is read once, while the header is built, and decides both the number and the
 * complete mark; later changes do not reach a header already on screen.
 */
#include "galleries/gallery_header.h"

#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "ticker/telop.h"

#include <memory>
#include <string>

namespace gallery_header {
namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr float kFontSize = 46;
constexpr engine::Color3B kBlack{0, 0, 0};

engine::Label& addNumber(engine::Node& screen, int value, const char* name) {
  auto& label = screen.add(engine::Label::createWithTTF(std::to_string(value), kFont, kFontSize, {},
                                                        engine::TextAlign::Center));
  label.setColor(kBlack);
  label.setName(name);
  return label;
}

}  // namespace

void addTo(engine::Node& screen, const GalleryHeaderLook& look, std::function<void()> onClose) {
  screen.add(Telop::create()).showTelop();
  screen.add(engine::Sprite::create(look.barPicture)).setPosition(320, 994);

  const int count = look.count();
  auto& shown = addNumber(screen, count, look.countName);
  // Anchored at the middle of its lower edge, the number stands at 994, just above the line at
  // 992, and stays centred on 52 however many digits it has.
  shown.setAnchorPoint({0.5f, 0});
  shown.setPosition(52, 994);
  screen.add(engine::Sprite::create("line.png")).setPosition(52, 992);
  addNumber(screen, look.total, look.totalName).setPosition(52, 968);
  // With a total of 88, a count of 87 shows no mark and 88 does.
  if (count >= look.total) {
    auto& complete = screen.add(engine::Sprite::create("comlete.png"));
    complete.setName(look.completeName);
    complete.setPosition(52, 994);
  }

  auto& close = screen.add(
      engine::ImageButton::create("wp_back_off.png", "wp_back_on.png", std::move(onClose)));
  close.setName(look.closeName);
  close.setPosition(586, 992);
}

void addBanner(engine::Node& screen) {
  auto& banner = screen.add(engine::Sprite::create("banner.png"));
  // Anchored by its lower left corner, the picture starts at the screen's corner whatever its
  // size.
  banner.setAnchorPoint({0, 0});
  banner.setPosition(0, 0);
}

}  // namespace gallery_header
