#pragma once

#include "art/picture_rule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Every picture the generator can draw, found by file name. Drawing is safe from several
/// threads at once.
class PictureCatalogue {
 public:
  /// The game's whole pack.
  static const PictureCatalogue& shipped();

  explicit PictureCatalogue(PictureRules rules);

  bool knows(std::string_view file) const;
  /// The PNG file of `file` drawn at `width` x `height`; nothing when no rule draws it.
  std::optional<std::vector<uint8_t>> paint(const std::string& file, int width, int height) const;
  /// Draws `file` as a `width` x `height` picture at the current origin of `cr`; false when
  /// no rule draws it.
  bool draw(cairo_t* cr, const std::string& file, int width, int height) const;

 private:
  const PictureRule* ruleFor(const std::string& file, std::smatch& parts) const;

  PictureRules rules_;
};

}  // namespace art
