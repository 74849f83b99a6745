#pragma once

#include <functional>

namespace engine {
class Node;
}

/// Everything in which one gallery's header differs from another's.
struct GalleryHeaderLook {
  const char* barPicture;
  /// How many of `total` the player has made or unlocked, read from the store.
  int (*count)();
  int total;
  const char* countName;
  const char* totalName;
  /// Shown over the count once all `total` are there.
  const char* completeName;
  const char* closeName;
};

/// The top of a gallery screen: the news ticker, the bar, the count over the total (with the
/// complete mark once all are there) and the close button.
namespace gallery_header {

/// Adds the header of `look` to `screen`; `onClose` runs when the close button is tapped.
void addTo(engine::Node& screen, const GalleryHeaderLook& look, std::function<void()> onClose);
/// The banner picture along the bottom of a gallery screen.
void addBanner(engine::Node& screen);

}  // namespace gallery_header
