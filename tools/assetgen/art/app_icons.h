#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace art {

/// The pictures a browser shows for the installed page: the home-screen icons, the one a
/// phone crops to its own shape, and the tab's favicon.
struct AppIcon {
  enum class Shape {
    Rounded,   ///< a rounded tile on a see-through ground, shown as it is
    FullBleed  ///< an opaque square whose picture keeps to the middle circle the system may
               ///< cut out (a maskable icon; iOS rounds its touch icon itself)
  };
  const char* fileName;
  int size;
  Shape shape;
};

/// Every icon the page's manifest and head name, in the order they are written.
const std::vector<AppIcon>& appIcons();

/// The icon's PNG file; nothing when cairo reports an error.
std::optional<std::vector<uint8_t>> drawAppIcon(const AppIcon& icon);

}  // namespace art
