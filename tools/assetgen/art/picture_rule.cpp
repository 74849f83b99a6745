/*
 * Compiles the pattern once; a malformed one throws std::regex_error here.
 */
#include "art/picture_rule.h"

namespace art {

PictureRule rule(const char* pattern, std::function<void(cairo_t*, const PictureAsk&)> draw) {
  return {std::regex(pattern), std::move(draw)};
}

}  // namespace art
