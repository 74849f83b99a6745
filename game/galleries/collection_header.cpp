/*
 * Adds the top bar to a given screen: the telop, the bar picture, the number collected above the
 * total, and the close button. The screen owns everything added, and the numbers are fixed at the
 * time of the call, so a later change in the collection does not reach them.
 */
#include "galleries/collection_header.h"

#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/telop.h"
#include "state/utils.h"

#include <memory>
#include <string>

namespace collection_header {
namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr float kFontSize = 46;
// The 22 groups of four characters in the collection arrays.
constexpr int kTotal = 88;
constexpr engine::Color3B kBlack{0, 0, 0};

// Leaves the position to the caller through the returned label, because the two numbers are
// anchored differently.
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
  screen.add(engine::Sprite::create("zukan_bar.png")).setPosition(320, 994);

  const int collection = Utils::getCurrentCollection();
  auto& count = addNumber(screen, collection, kCountName);
  // Anchored at the middle of its lower edge, the count stands on y 994, just above the line at
  // 992, while the total below keeps the default anchor.
  count.setAnchorPoint({0.5f, 0});
  count.setPosition(52, 994);
  screen.add(engine::Sprite::create("line.png")).setPosition(52, 992);
  addNumber(screen, kTotal, kTotalName).setPosition(52, 968);
  // Added on top of the count, at the same point, without removing it. At 87 there is no such
  // picture; from 88 on there is.
  if (collection >= kTotal) {
    auto& complete = screen.add(engine::Sprite::create("comlete.png"));
    complete.setName(kCompleteName);
    complete.setPosition(52, 994);
  }

  // The callback is moved into the button, so onClose must not be used after this.
  auto& close = screen.add(
      engine::ImageButton::create("wp_back_off.png", "wp_back_on.png", std::move(onClose)));
  close.setName(kCloseName);
  close.setPosition(586, 992);
}

}  // namespace collection_header
