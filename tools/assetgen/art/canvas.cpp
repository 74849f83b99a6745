/*
 * Owns a cairo image surface and its context and turns the finished drawing into PNG bytes in
 * memory. The context is made from the surface, so surface_ must stay declared before cr_.
 */
#include "art/canvas.h"

namespace art {

namespace {

// Cairo hands over the file in pieces, so each call adds to the end of the vector.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(closure);
  bytes.insert(bytes.end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Canvas::Canvas(int width, int height, Ground ground)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(
          ground == Ground::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::optional<std::vector<uint8_t>> Canvas::png() const {
  // A cairo context keeps its first error and ignores later drawing, so one check here covers
  // everything drawn before.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  cairo_surface_flush(surface_);
  std::vector<uint8_t> bytes;
  if (cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  return bytes;
}

}  // namespace art
