/*
 * Ties the file names of the fryer's character pictures to their painters. Each rule's pattern
 * captures the words and numbers that choose a kind, seed, family or design, and the small
 * functions above the table turn those words into enum values. Most painters work in the units of
 * the dog box, so their rules scale the context first; the seed card and the slot are laid out in
 * the picture's own pixels.
 */
#include "art/character_pictures.h"

#include "art/canvas.h"
#include "art/dog_painter.h"
#include "art/fry_stages.h"
#include "art/shapes.h"
#include "art/text.h"

namespace art {

namespace {

// The last return stands for "mae", the one remaining word the pattern lets through. The two
// functions below do the same with "normal" and "cya", so a word added to a pattern needs its own
// line here.
DogKind kindNamed(const std::string& word) {
  if (word == "ushiro") return DogKind::Back;
  if (word == "koge") return DogKind::Burnt;
  if (word == "rare") return DogKind::Golden;
  return DogKind::Front;
}

Seed seedNamed(const std::string& word) {
  if (word == "cool") return Seed::Cool;
  if (word == "special") return Seed::Special;
  return Seed::Normal;
}

DogDesign::Family familyNamed(const std::string& word) {
  if (word == "kuro") return DogDesign::Family::Black;
  if (word == "siro") return DogDesign::Family::White;
  return DogDesign::Family::Brown;
}

// Pictures of the dog box drawn into a picture of another size keep their proportions.
void inDogBox(cairo_t* cr, const PictureAsk& ask) {
  // The scale stays on the context after the return, so this must run before the painter, and only
  // once for a picture.
  cairo_scale(cr, ask.width / kDogBoxWidth, ask.height / kDogBoxHeight);
}

// The seed a tap on an empty slot puts, on a card that stands on the fryer's counter.
void chosenSeedCard(cairo_t* cr, const PictureAsk& ask, Seed seed) {
  roundedRect(cr, 3, 3, ask.width - 6, ask.height - 6, 18);
  fillOutlined(cr, ink::kCream, 3, ink::kOrange);
  TextStyle caption;
  caption.size = 19;
  caption.fill = ink::kOutline;
  caption.weight = 0.6;
  caption.maxWidth = ask.width - 16;
  drawText(cr, "えらんだタネ", ask.width / 2, 24, caption);
  Saved saved(cr);
  // The seed's box is fitted between y 40 and 4 pixels above the lower edge: a card 160 high
  // leaves it 116. One scale serves both directions, and the width that is left over is halved to
  // centre it.
  const double scale = (ask.height - 44) / kDogBoxHeight;
  // Moving before scaling keeps the offsets in picture pixels.
  cairo_translate(cr, (ask.width - kDogBoxWidth * scale) / 2, 40);
  cairo_scale(cr, scale, scale);
  drawSeed(cr, seed);
}

}  // namespace

PictureRules characterPictures() {
  return {
      rule(R"((mae|ushiro|koge|rare)_(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // For "ushiro_07.png" word 1 gives the back view and number 2 gives design 7.
             inDogBox(cr, ask);
             drawDog(cr, dogDesign(ask.number(2)), kindNamed(ask.word(1)));
           }),
      rule(R"(tane01_(normal|cool|special)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             inDogBox(cr, ask);
             drawSeed(cr, seedNamed(ask.word(1)));
           }),
      rule(R"(chosen_seed_(normal|cool|special)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             chosenSeedCard(cr, ask, seedNamed(ask.word(1)));
           }),
      rule(R"(tane0([23])_(cya|kuro|siro)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // For "tane03_kuro.png" the stage is 3 and the family black; the pattern allows only
             // stages 2 and 3.
             inDogBox(cr, ask);
             drawGrowing(cr, ask.number(1), familyNamed(ask.word(2)));
           }),
      rule(R"((cool|special)_back\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             inDogBox(cr, ask);
             drawSeedBack(cr, seedNamed(ask.word(1)));
           }),
      rule(R"(kubiwa_([a-z]+)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             inDogBox(cr, ask);
             drawCollarLeftBehind(cr, collarColour(ask.word(1)));
           }),
      rule(R"(item_bg\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { drawFryerSlot(cr, ask.width, ask.height); }),
  };
}

}  // namespace art
