#pragma once

#include <cairo.h>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace art {

/// What a drawing is asked for: the manifest's size and the parts of the file name that its
/// rule's pattern captured ("mae_(\d\d)\.png" captures the row).
struct PictureAsk {
  std::smatch parts;
  int width = 0;
  int height = 0;

  int number(int part = 1) const { return std::stoi(parts[part].str()); }
  std::string word(int part = 1) const { return parts[part].str(); }
};

/// One family of pictures: the file names it draws and how.
struct PictureRule {
  std::regex name;
  std::function<void(cairo_t*, const PictureAsk&)> draw;
};

using PictureRules = std::vector<PictureRule>;

/// Builds a rule from a pattern matched against the whole file name.
PictureRule rule(const char* pattern, std::function<void(cairo_t*, const PictureAsk&)> draw);

}  // namespace art
