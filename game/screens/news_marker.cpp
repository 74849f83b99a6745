/*
 * Cuts the change marker out of the page by plain text search, without parsing HTML, so only this
 * exact spelling is found.
 */
#include "screens/news_marker.h"

namespace {

constexpr std::string_view kMarkerStart = "meta name=\"changed\"";
constexpr std::string_view kTagEnd = "/>";

}  // namespace

std::optional<std::string> findNewsMarker(std::string_view body) {
  const std::size_t start = body.find(kMarkerStart);
  if (start == std::string_view::npos) return std::nullopt;
  // Searching from start skips the "/>" of earlier tags and keeps end - start from going negative.
  const std::size_t end = body.find(kTagEnd, start);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(body.substr(start, end - start));
}
