/*
 * Gathers the picture rules of twelve families into one list and serves requests by file name. A
 * lookup takes the first rule whose pattern matches the whole name, keeps the captured parts and
 * hands them with the size to that rule's drawing function. Painting runs the same path on a fresh
 * canvas and encodes the result as PNG.
 */
#include "art/picture_catalogue.h"

#include "art/badge_pictures.h"
#include "art/button_pictures.h"
#include "art/canvas.h"
#include "art/character_pictures.h"
#include "art/collection_pictures.h"
#include "art/frame_pictures.h"
#include "art/page_pictures.h"
#include "art/play_pictures.h"
#include "art/problem_pictures.h"
#include "art/screen_pictures.h"
#include "art/settings_pictures.h"
#include "art/wallpaper_pictures.h"

namespace art {

namespace {

PictureRules allRules() {
  PictureRules rules;
  for (auto&& family :
       {characterPictures(), buttonPictures(), framePictures(), badgePictures(), settingsPictures(),
        playPictures(), fryerPictures(), screenPictures(), collectionPictures(), pagePictures(),
        wallpaperPictures(), problemPictures()}) {
    // List order is priority: of two rules matching one name, the earlier family wins.
    rules.insert(rules.end(), family.begin(), family.end());
  }
  return rules;
}

}  // namespace

const PictureCatalogue& PictureCatalogue::shipped() {
  static const PictureCatalogue catalogue(allRules());
  return catalogue;
}

PictureCatalogue::PictureCatalogue(PictureRules rules) : rules_(std::move(rules)) {}

// The captures in parts point into file, so the string must outlive their use.
const PictureRule* PictureCatalogue::ruleFor(const std::string& file, std::smatch& parts) const {
  for (const auto& rule : rules_) {
    if (std::regex_match(file, parts, rule.name)) return &rule;
  }
  return nullptr;
}

bool PictureCatalogue::knows(std::string_view file) const {
  std::smatch parts;
  // std::smatch works on std::string iterators, so the view is copied into a local.
  const std::string name(file);
  return ruleFor(name, parts) != nullptr;
}

bool PictureCatalogue::draw(cairo_t* cr, const std::string& file, int width, int height) const {
  PictureAsk ask;
  const PictureRule* rule = ruleFor(file, ask.parts);
  if (rule == nullptr) return false;
  ask.width = width;
  ask.height = height;
  Saved saved(cr);
  rule->draw(cr, ask);
  return true;
}

std::optional<std::vector<uint8_t>> PictureCatalogue::paint(const std::string& file, int width,
                                                            int height) const {
  Canvas canvas(width, height);
  if (!draw(canvas.cr(), file, width, height)) return std::nullopt;
  return canvas.png();
}

}  // namespace art
