#pragma once

#include <cairo.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace art {

/// A picture of a fixed size in pixels, see-through unless asked otherwise, drawn with cairo
/// (origin top left, y downwards), that can be written out as PNG file bytes.
class Canvas {
 public:
  /// An opaque canvas has no alpha channel, so its PNG file is smaller.
  enum class Ground { SeeThrough, Opaque };

  Canvas(int width, int height, Ground ground = Ground::SeeThrough);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// The PNG file of the picture; nothing when cairo reports an error.
  std::optional<std::vector<uint8_t>> png() const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

/// cairo_save on construction and cairo_restore on destruction.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

}  // namespace art
