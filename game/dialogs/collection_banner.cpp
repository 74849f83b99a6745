#include "dialogs/collection_banner.h"

#include "engine/sprite.h"

namespace collection_banner {
namespace {

constexpr int kCompleteCollection = 88;
constexpr const char* kPercentPicture = "%.png";

std::string digitPicture(int digit) { return std::to_string(digit) + ".png"; }

}  // namespace

std::vector<std::string> picturesFor(int count) {
  if (count >= kCompleteCollection) return {"1.png", "0.png", "0.png", kPercentPicture};
  return {digitPicture(count * 100 / 880), digitPicture((count * 100 / 88) % 10), kPercentPicture};
}

void addTo(engine::Node& container, int count) {
  engine::Vec2 at{kStartX, kStartY};
  float previousWidth = 0;
  bool first = true;
  for (const std::string& name : picturesFor(count)) {
    auto& picture = container.add(engine::Sprite::create(name));
    const float width = picture.contentSize().width;
    // The percent sign steps by its own width, the digits by the width of the one before.
    if (!first) at.x += name == kPercentPicture ? width : previousWidth;
    picture.setPosition(at);
    previousWidth = width;
    first = false;
  }
}

}  // namespace collection_banner
