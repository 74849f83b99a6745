/*
 * Puts a named picture into a given screen as its backdrop.
 */
#include "screen_kit/screen_backdrop.h"

#include "engine/sprite.h"

namespace ScreenBackdrop {

void addTo(engine::Node& screen) {
  auto& picture = screen.add(engine::Sprite::create(kPicture), 0, kName);
  // Anchored at its corner, so (0, 0) places that corner and not the middle.
  picture.setAnchorPoint({0, 0});
  picture.setPosition(0, 0);
}

}  // namespace ScreenBackdrop
