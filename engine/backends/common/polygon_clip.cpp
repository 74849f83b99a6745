/*
 * Cuts a convex polygon to a rectangle by passing it through four half planes in turn, left,
 * right, top and bottom, each pass working on what the one before left over.
 */
#include "common/polygon_clip.h"

namespace engine {
namespace {

// The colour is taken from `a` unchanged, which is right only while all corners share one colour.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  SDL_Vertex v = a;
  v.position = {a.position.x + (b.position.x - a.position.x) * t,
                a.position.y + (b.position.y - a.position.y) * t};
  v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                 a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
  return v;
}

// One pass of the polygon against the half plane where `inside` (a signed distance) >= 0.
template <class Distance>
std::vector<SDL_Vertex> clipAgainst(const std::vector<SDL_Vertex>& polygon, Distance inside) {
  std::vector<SDL_Vertex> result;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SDL_Vertex& current = polygon[i];
    const SDL_Vertex& next = polygon[(i + 1) % polygon.size()];
    const float d0 = inside(current.position);
    const float d1 = inside(next.position);
    if (d0 >= 0) result.push_back(current);
    // The edge crosses the border, so the distances differ in sign and the divisor is not zero.
    // With d0 = 3 and d1 = -1 the cut lies at t = 0.75.
    if ((d0 >= 0) != (d1 >= 0)) result.push_back(between(current, next, d0 / (d0 - d1)));
  }
  return result;
}

}  // namespace

std::vector<SDL_Vertex> clipConvexPolygon(const std::vector<SDL_Vertex>& polygon,
                                          const PixelRect& rect) {
  const auto left = static_cast<float>(rect.x);
  const auto top = static_cast<float>(rect.y);
  const auto right = static_cast<float>(rect.x + rect.w);
  const auto bottom = static_cast<float>(rect.y + rect.h);
  std::vector<SDL_Vertex> result = polygon;
  result = clipAgainst(result, [left](SDL_FPoint p) { return p.x - left; });
  result = clipAgainst(result, [right](SDL_FPoint p) { return right - p.x; });
  result = clipAgainst(result, [top](SDL_FPoint p) { return p.y - top; });
  result = clipAgainst(result, [bottom](SDL_FPoint p) { return bottom - p.y; });
  // Fewer than three corners enclose no area.
  if (result.size() < 3) result.clear();
  return result;
}

}  // namespace engine
