#include "art/app_icons.h"

#include "art/canvas.h"
#include "art/dog_design.h"
#include "art/dog_painter.h"
#include "art/scenery.h"
#include "art/shapes.h"

namespace art {

namespace {

// The system may cut a maskable icon down to the circle of 80 % of its width.
constexpr double kMaskableSafeShare = 0.8;
constexpr double kRoundedCornerShare = 0.2;

void drawTileGround(cairo_t* cr, double size) {
  fillSky(cr, size, size, Colour::hex(0xfff3d6), Colour::hex(0xffb85c));
  drawBurst(cr, size, size, size / 2, size * 0.55, 16, Colour::hex(0xffffff, 0.3));
}

// The splash's own dog, standing on the tile's middle: the icon is the game's first picture.
void drawTileDog(cairo_t* cr, double cx, double cy, double height) {
  drawDogAt(cr, dogDesign(1), DogKind::Front, cx, cy, height);
}

}  // namespace

const std::vector<AppIcon>& appIcons() {
  static const std::vector<AppIcon> icons{
      {"icon-192.png", 192, AppIcon::Shape::Rounded},
      {"icon-512.png", 512, AppIcon::Shape::Rounded},
      {"icon-maskable-512.png", 512, AppIcon::Shape::FullBleed},
      {"apple-touch-icon.png", 180, AppIcon::Shape::FullBleed},
      {"favicon-32.png", 32, AppIcon::Shape::Rounded},
  };
  return icons;
}

std::optional<std::vector<uint8_t>> drawAppIcon(const AppIcon& icon) {
  const double size = icon.size;
  const bool fullBleed = icon.shape == AppIcon::Shape::FullBleed;
  Canvas canvas(icon.size, icon.size,
                fullBleed ? Canvas::Ground::Opaque : Canvas::Ground::SeeThrough);
  cairo_t* cr = canvas.cr();
  {
    Saved saved(cr);
    if (!fullBleed) {
      roundedRect(cr, 0, 0, size, size, size * kRoundedCornerShare);
      cairo_clip(cr);
    }
    drawTileGround(cr, size);
  }
  // The dog box is taller than wide: its height decides, inside the circle that is kept.
  const double keep = fullBleed ? size * kMaskableSafeShare : size;
  drawTileDog(cr, size / 2, size / 2, keep * 0.86);
  return canvas.png();
}

}  // namespace art
