// Sections: logos, entry and title screen, fryer kitchen, panels, item buttons.
#include "art/screen_pictures.h"

#include "art/backdrop.h"
#include "art/button_painter.h"
#include "art/canvas.h"
#include "art/dog_painter.h"
#include "art/fry_stages.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/scenery.h"
#include "art/shapes.h"

#include <array>
#include <string>

namespace art {

namespace {

constexpr Colour kBrownText = Colour::hex(0x5a3418);

// The painters below ask for rows from 1 to 22, so the designs must cover that range.
const DogDesign& dog(int row) { return dogDesign(row); }

// ---- Logos --------------------------------------------------------------------------------

void gameLogo(cairo_t* cr, double cx, double cy, double width) {
  // The letter size follows the logo's width: 560 gives 100. The two side figures are centred at
  // 0.47 of the width and reach a little past its half, so callers leave some margin around
  // `width`.
  const double size = width / 5.6;
  Saved saved(cr);
  for (const double side : {-1.0, 1.0}) {
    // Saved once per side, so that the second figure's shift and turn start from the original
    // origin instead of adding to the first's.
    Saved one(cr);
    cairo_translate(cr, cx + side * width * 0.47, cy + size * 0.05);
    // 0.35 radians is about 20 degrees. The sign follows the side, so both tops lean outwards.
    cairo_rotate(cr, side * 0.35);
    roundedRect(cr, -size * 0.2, -size * 0.55, size * 0.4, size * 1.05, size * 0.2);
    fillGradientOutlined(cr, -size * 0.55, size * 0.5, ink::kBatterLight, ink::kBatterDark,
                         size * 0.05);
    // The stick starts 0.05 of the size above the batter's lower end, so no gap opens between
    // them.
    roundedRect(cr, -size * 0.06, size * 0.45, size * 0.12, size * 0.4, size * 0.05);
    fillOutlined(cr, ink::kStick, size * 0.04);
  }
  Lettering lettering;
  lettering.size = size;
  lettering.top = Colour::hex(0xffe45a);
  lettering.bottom = Colour::hex(0xff7a1a);
  // Keeps the letters from spreading over the whole of the figures at the sides.
  lettering.maxWidth = width * 0.84;
  drawLettering(cr, "フライドル", cx, cy, lettering);
  star(cr, cx + width * 0.36, cy - size * 0.55, size * 0.2, size * 0.08);
  fillOutlined(cr, ink::kWhite, 2, ink::kGoldDeep);
}

void taglineRibbon(cairo_t* cr, double width, double height, const char* text) {
  drawHeadingPlate(cr, width, height, text, ink::kRed);
}

void copyrightLine(cairo_t* cr, double width, double height) {
  TextStyle style;
  // The line's length follows the height alone and no `maxWidth` is given, so the picture must be
  // wide enough for the text.
  style.size = height * 0.7;
  style.fill = kBrownText;
  style.outline = ink::kWhite;
  style.outlineWidth = 2.5;
  drawText(cr, "© フライドル制作チーム", width / 2, height / 2, style);
}

// ---- Entry and title ----------------------------------------------------------------------

void splash(cairo_t* cr, double width, double height) {
  // Painted from back to front. Vertical places are fractions of the height, but the characters
  // and the logo have fixed sizes, so the picture should be about 550 or more wide to hold them.
  fillSky(cr, width, height, Colour::hex(0xfff3d6), Colour::hex(0xffd38a));
  drawBurst(cr, width, height, width / 2, height * 0.42, 24, Colour::hex(0xffffff, 0.35));
  drawPolkaDots(cr, width, height, 60, 5, Colour::hex(0xffb347, 0.35));
  drawDogAt(cr, dog(1), DogKind::Front, width / 2, height * 0.42, 380);
  // The side characters come after the middle one because their boxes overlap: the middle box
  // reaches 133 pixels from the centre and theirs begin at about 110.
  drawDogAt(cr, dog(8), DogKind::Front, width / 2 - 190, height * 0.5, 230);
  drawDogAt(cr, dog(7), DogKind::Front, width / 2 + 190, height * 0.5, 230);
  gameLogo(cr, width / 2, height * 0.16, 520);
  TextStyle style;
  style.size = 30;
  style.fill = kBrownText;
  style.outline = ink::kWhite;
  style.outlineWidth = 4;
  style.weight = 0.6;
  drawText(cr, "フライドル制作チーム", width / 2, height * 0.82, style);
  style.size = 22;
  drawText(cr, "presents", width / 2, height * 0.86, style);
}

void entryTagline(cairo_t* cr, double width, double height) {
  roundedRect(cr, 6, 10, width - 12, height - 20, 24);
  fillOutlined(cr, ink::kWhite, 3, ink::kOrange);
  for (int i = 0; i < 3; ++i) {
    // Rows 2, 9 and 16 at x 56, 96 and 136. At this spacing each character may stand partly in
    // front of the one before.
    drawDogAt(cr, dog(i * 7 + 2), DogKind::Front, 56 + i * 40, height / 2 + 4, height * 0.82);
  }
  TextStyle style;
  style.size = 28;
  style.fill = kBrownText;
  style.weight = 0.6;
  style.maxWidth = width - 200;
  drawText(cr, "揚げて集めて\nワンダフル！", width - 120, height / 2, style);
}

// Positions of what the title screen puts over this picture, in its own pixels (the
// picture's top is at design y 1060).
constexpr double kTitleTop = 1060;
// Design y grows upwards and picture y downwards: 1060 gives 0 and 912 gives 148. Use it for
// whatever must line up with the game's own layout.
double titleY(double designY) { return kTitleTop - designY; }

void titleBackground(cairo_t* cr, double width, double height) {
  // The sky ends at 0.7 of the height because the hills, which run to the bottom, cover the rest.
  // The first hills start around y 470, which must stay above that end.
  fillSky(cr, width, height * 0.7, Colour::hex(0x6cc8ff), Colour::hex(0xd8f3ff));
  drawBurst(cr, width, height * 0.7, width / 2, titleY(912), 20, Colour::hex(0xffffff, 0.22));
  drawCloud(cr, 90, 300, 150);
  drawCloud(cr, 560, 250, 130);
  drawCloud(cr, 380, 360, 100);
  drawHills(cr, width, height, 470, Colour::hex(0xa6e07a), 0.4);
  drawHills(cr, width, height, 540, Colour::hex(0x7fcf5a), 1.7);
  drawTree(cr, 600, 560, 90, Colour::hex(0x5cbf4a));
  drawTree(cr, 470, 540, 60, Colour::hex(0x6ccf58));
  for (int i = 0; i < 8; ++i) {
    // Odd flowers shift 20 to the right and the feet cycle through y 640, 652 and 664, so the row
    // looks uneven. The plaza is painted afterwards from y 660 and hides the lowest feet.
    drawFlower(cr, 30 + i * 80 + (i % 2) * 20, 640 + (i % 3) * 12, 22,
               i % 2 == 0 ? ink::kPink : ink::kYellow);
  }
  // The plaza where the counters, the LEVEL plate and the bottom buttons stand.
  cairo_rectangle(cr, 0, 660, width, height - 660);
  // The gradient takes picture coordinates, so its ends repeat the rectangle's top and bottom.
  verticalGradient(cr, 660, height, Colour::hex(0xfff1d0), Colour::hex(0xf0cf98));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 660);
  cairo_line_to(cr, width, 660);
  strokePath(cr, Colour::hex(0xd8a868), 3);
  for (double x = 0; x < width; x += 64) {
    cairo_move_to(cr, x, 662);
    // Each joint leans 40 pixels to the left on its way down, which makes the paving look slanted.
    cairo_line_to(cr, x - 40, height);
  }
  strokePath(cr, Colour::hex(0xe8c48a, 0.7), 2);
  // The string starts and ends 10 pixels outside the picture, so its ends are not seen.
  drawBunting(cr, -10, 312, width + 10, 300, 34, 12);
}

void titleCharacters(cairo_t* cr, double width, double height) {
  // The line the whole group stands on. The characters' x positions are fixed for a picture about
  // 400 wide, while the shadow under them follows the actual width.
  const double ground = 326;
  ellipse(cr, width / 2, ground - 4, 190, 18);
  fillPath(cr, Colour{0.2, 0.4, 0.1, 0.25});
  struct Placed {
    int row;
    double x;
    double tall;
  };
  // The order is the painting order: the shorter outer characters come first and the tallest, in
  // the middle, last and in front.
  constexpr std::array<Placed, 5> kGroup{
      {{8, 52, 190}, {2, 348, 190}, {7, 120, 228}, {1, 282, 228}, {22, 200, 290}}};
  for (const auto& placed : kGroup) {
    // drawDogAt takes the box's centre, so this sets the box's bottom on the ground: 190 tall ends
    // at y 325.9 and 290 tall at 326.9, whatever the height.
    drawDogAt(cr, dog(placed.row), DogKind::Front, placed.x, ground - placed.tall * 0.49 - 2,
              placed.tall);
  }
  // Confined to the top 120 pixels, and the fixed seed scatters the pieces the same way on every
  // run.
  drawConfetti(cr, width, 120, 16, 7);
  (void)height;
}

// Centred at design (30, 410): the bottles stand on y 392, just above the LEVEL plate, and
// the picture's lower part stays see-through over it.
void ketchupBottles(cairo_t* cr, double width, double height) {
  // Design y grows upwards, so standing 18 below the centre there means 18 further down here: a
  // picture 200 high puts the floor at 118.
  const double floor = height / 2 + 410 - 392;
  // Draws one bottle from `top` down to the floor. The cap goes first because the body covers its
  // lowest 4 pixels; only the first letter of `cap` is looked at, 'w' for white and anything else
  // for green.
  const auto bottle = [&](double x, double w, double top, Colour colour, const char* cap) {
    roundedRect(cr, x + w * 0.3, top - 14, w * 0.4, 18, 4);
    fillOutlined(cr, cap[0] == 'w' ? ink::kWhite : ink::kGreen, 2.5);
    roundedRect(cr, x, top, w, floor - top, w * 0.3);
    fillGradientOutlined(cr, top, floor, colour.lighter(0.2), colour, 2.5);
    ellipse(cr, x + w * 0.3, top + 24, w * 0.1, 16);
    fillPath(cr, Colour{1, 1, 1, 0.45});
  };
  bottle(4, 30, floor - 90, ink::kKetchup, "w");
  // Starts at x 28 while the first bottle ends at 34, so this one stands slightly in front.
  bottle(28, 28, floor - 68, ink::kMustard, "g");
  (void)width;
}

void startButton(cairo_t* cr, double width, double height, bool pressed) {
  const double cx = width / 2;
  // Everything on the button is placed from `cy`, so the face, gloss, character and word all sink
  // together when pressed.
  const double cy = height / 2 + (pressed ? 4 : 0);
  const double r = width / 2 - 8;
  // At width 240, `r` is 112: the star runs between 104 and 118 and the red disc is 98, which
  // leaves a gold edge all round.
  star(cr, cx, cy, r + 6, r - 8, 18, 0.1);
  fillOutlined(cr, pressed ? ink::kGoldDeep : ink::kGold, 3);
  // The dark disc 7 pixels lower is the raised button's thickness; leaving it out makes the
  // pressed one look flat.
  if (!pressed) {
    circle(cr, cx, cy + 7, r - 14);
    fillPath(cr, Colour::hex(0xa8242a));
  }
  circle(cr, cx, cy, r - 14);
  fillGradientOutlined(cr, cy - r, cy + r, pressed ? Colour::hex(0xff7a5a) : Colour::hex(0xff8a6a),
                       pressed ? Colour::hex(0xc81e22) : ink::kRed, 4);
  gloss(cr, cx - r * 0.55, cy - r * 0.78, r * 1.1, r * 0.6, r * 0.3, pressed ? 0.25 : 0.5);
  drawDogAt(cr, dog(1), DogKind::Front, cx, cy - 28, 92);
  Lettering lettering;
  lettering.size = 44;
  lettering.top = ink::kWhite;
  lettering.bottom = ink::kYellow;
  lettering.maxWidth = r * 1.6;
  drawLettering(cr, "スタート", cx, cy + 42, lettering);
}

// ---- Fryer kitchen ------------------------------------------------------------------------

// The fryer screen's background: its top is at design y 1064.
constexpr double kFryerTop = 1064;
// The same flip as titleY with this picture's own top: 1006 gives 58, 880 gives 184 and 340 gives
// 724. The two functions are not interchangeable.
double fryerY(double designY) { return kFryerTop - designY; }

// `rightX` is where the word ends, not its centre, so words of different length line up against
// the values.
void counterCaption(cairo_t* cr, const char* word, double rightX, double designY) {
  TextStyle style;
  style.size = 19;
  style.fill = ink::kYellow;
  style.weight = 0.4;
  drawText(cr, word, rightX, fryerY(designY), style, Align::Right);
}

void kitchen(cairo_t* cr, double width, double height) {
  // The kitchen is laid out in fixed pixels from back to front; apart from the cloth, only the two
  // boards stretch with the picture's size.
  drawCheckedCloth(cr, width, height);
  // The counter board; the game writes its values in white beside these captions.
  roundedRect(cr, 6, 30, width - 12, 104, 18);
  fillGradientOutlined(cr, 30, 134, Colour::hex(0x6e4226), Colour::hex(0x4e2c18), 3);
  roundedRect(cr, 12, 36, width - 24, 92, 14);
  strokePath(cr, Colour::hex(0xffb347, 0.6), 2);
  drawIcon(cr, Icon::Coin, 26, fryerY(1006), 24, ink::kGold);
  // Captions end where the game's right-aligned values begin to have room (values end at
  // x 290 and 500).
  counterCaption(cr, "A-POINT", 152, 1006);
  counterCaption(cr, "作った数", 152, 980);
  counterCaption(cr, "称号", 152, 952);
  counterCaption(cr, "LEVEL", 440, 1006);
  counterCaption(cr, "図鑑", 440, 980);
  counterCaption(cr, "壁紙", 440, 952);
  // The fryer: a steel body with its oil vat behind the fifteen slots.
  const double top = fryerY(880);
  // The body runs from y 184 to 724. The vat, shelf and knobs are placed from these two values and
  // move along with them.
  const double bottom = fryerY(340);
  roundedRect(cr, 10, top, 538, bottom - top, 26);
  fillGradientOutlined(cr, top, bottom, Colour::hex(0xe6ebf0), Colour::hex(0xa8b2bc), 4);
  roundedRect(cr, 22, top + 12, 514, bottom - top - 24, 18);
  verticalGradient(cr, top, bottom,
                   {{0, Colour::hex(0x5a4030)}, {0.3, Colour::hex(0xb8641a)}, {1, ink::kOil}});
  // Preserving keeps the path for the rim's stroke below; a plain cairo_fill would clear it and
  // leave nothing to stroke.
  cairo_fill_preserve(cr);
  strokePath(cr, Colour::hex(0x6a7480), 3);
  for (double y = top + 30; y < bottom - 20; y += 22) {
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 528, y);
  }
  // All the ripples are gathered into one path and stroked once, over the oil.
  strokePath(cr, Colour{1, 1, 1, 0.06}, 2);
  // The shelf starts 6 pixels above the body's lower edge to overlap it. Its own lowest 14 pixels
  // disappear behind the counter, which starts at y 744 and is painted later.
  roundedRect(cr, 10, bottom - 6, 538, 40, 12);
  fillGradientOutlined(cr, bottom - 6, bottom + 34, Colour::hex(0xd4dbe2), Colour::hex(0x8d96a1),
                       3);
  for (const double x : {60.0, 500.0}) {
    circle(cr, x, bottom + 14, 9);
    fillOutlined(cr, ink::kRed, 2.5);
  }
  // The shop counter in front, where the speed-up indicator shows.
  roundedRect(cr, -10, fryerY(320), width + 20, height - fryerY(320) + 20, 16);
  // The counter is 10 pixels wider than the picture on each side and 20 deeper, so its side and
  // bottom outlines fall outside.
  fillGradientOutlined(cr, fryerY(320), height, Colour::hex(0xd8965a), Colour::hex(0xa86a38), 3);
  for (double y = fryerY(320) + 26; y < height; y += 28) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  strokePath(cr, Colour::hex(0x8a5530, 0.5), 2);
  TextStyle sign;
  sign.size = 30;
  sign.fill = ink::kWhite;
  sign.outline = Colour::hex(0x8a3a06);
  sign.outlineWidth = 4;
  sign.weight = 0.8;
  drawText(cr, "揚げたて！", 420, fryerY(276), sign);
  // Painted last so that the character stands in front of the counter.
  drawDogAt(cr, dog(16), DogKind::Front, 300, fryerY(262), 96);
}

// ---- Panels -------------------------------------------------------------------------------

void settingsBoard(cairo_t* cr, double width, double height) {
  roundedRect(cr, 4, 4, width - 8, height - 8, 36);
  fillOutlined(cr, ink::kGreen, 4);
  roundedRect(cr, 16, 16, width - 32, height - 32, 28);
  cairo_save(cr);
  // The clip keeps the dots inside the rounded panel, and preserving the path lets the next line
  // fill the same shape.
  cairo_clip_preserve(cr);
  fillPath(cr, ink::kCream);
  drawPolkaDots(cr, width, height, 46, 4, Colour::hex(0x9ae87a, 0.25));
  // The clip must end before the rim is stroked: half of that line lies outside the panel's edge
  // and would be cut off.
  cairo_restore(cr);
  roundedRect(cr, 16, 16, width - 32, height - 32, 28);
  strokePath(cr, ink::kGreen.darker(0.3), 2.5);
  // The top left corner gets no star, since the character stands near it. The first entry names
  // the pair type and the bare braces after it are converted to that type, so it must keep its
  // type and its doubles.
  for (const auto& corner :
       {std::pair{34.0, 34.0}, {width - 34, height - 34}, {34.0, height - 34}}) {
    star(cr, corner.first, corner.second, 10, 4.4);
    fillOutlined(cr, ink::kYellow, 2);
  }
  // Top left, beside the heading: the menu's rows fill the board down to its bottom.
  drawDogAt(cr, dog(13), DogKind::Front, 88, 140, 120);
}

// The settings screens' ground from the bottom strip up to the ticker, with the board on it.
void settingsScreen(cairo_t* cr, double width, double height) {
  constexpr double kBoardWidth = 600;
  constexpr double kBoardHeight = 820;
  // The cloth is drawn before the origin moves, so it covers the whole picture and not just the
  // board.
  drawCheckedCloth(cr, width, height);
  Saved saved(cr);
  // Centres the board and sets it on the lower edge: a picture of 640 x 900 leaves 20 pixels at
  // each side and 80 above. The picture must be at least as large as the board.
  cairo_translate(cr, (width - kBoardWidth) / 2, height - kBoardHeight);
  settingsBoard(cr, kBoardWidth, kBoardHeight);
}
// Built like the settings board, with stripes clipped to the panel and the rim stroked after the
// clip is lifted. The heading and the balance plate stand at fixed heights, so they do not move
// when the picture gets taller.
void shopBoard(cairo_t* cr, double width, double height) {
  roundedRect(cr, 4, 4, width - 8, height - 8, 36);
  fillOutlined(cr, ink::kGold, 4);
  roundedRect(cr, 16, 16, width - 32, height - 32, 28);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillPath(cr, Colour::hex(0xfff8e6));
  drawStripes(cr, width, height, 26, Colour::hex(0xffe6a0, 0.5));
  cairo_restore(cr);
  roundedRect(cr, 16, 16, width - 32, height - 32, 28);
  strokePath(cr, ink::kGoldDeep, 2.5);
  drawIcon(cr, Icon::Coin, 86, 76, 64, ink::kGold);
  Lettering lettering;
  lettering.size = 48;
  // At width 600 the heading stays between x 129 and 459, clear of the coin, which ends at 118.
  lettering.maxWidth = 330;
  drawLettering(cr, "A-POINTショップ", width / 2 - 6, 76, lettering);
  // The balance: the shop writes it in black, right-aligned, over the white plate.
  const double plateY = 1046 - 312;
  // The gold plate spans y 698 to 770. The white one on it starts at x 200, and the label is
  // centred at 118, the middle of the gold left free from 36 to 200.
  roundedRect(cr, 36, plateY - 36, width - 72, 72, 20);
  fillOutlined(cr, ink::kGold, 3);
  roundedRect(cr, 200, plateY - 28, width - 244, 56, 14);
  fillOutlined(cr, ink::kWhite, 2.5, ink::kGoldDeep);
  TextStyle style;
  style.size = 26;
  style.fill = kBrownText;
  style.outline = ink::kWhite;
  style.outlineWidth = 3;
  style.weight = 0.6;
  drawText(cr, "所持A-POINT", 118, plateY, style);
  drawDogAt(cr, dog(22), DogKind::Golden, 70, height - 40, 90);
  drawDogAt(cr, dog(2), DogKind::Front, width - 70, height - 40, 90);
}

// Centred at design (444, 522), this picture's left 640 x top 1136 pixels are the whole
// screen: the kitchen, with a column of characters beside the staff card.
void creditsGround(cairo_t* cr) {
  // The painter takes no size: it always covers 640 x 1136 from the top left corner, whatever the
  // picture's own size.
  constexpr double kScreenHeight = 1136;
  drawBackdrop(cr, 640, kScreenHeight);
  for (int i = 0; i < 5; ++i) {
    // Rows 3, 7, 11, 15 and 19 stand at y 256, 406, 556, 706 and 856. At 120 tall a box is 84
    // wide, so the column stays between x 550 and 634.
    drawDogAt(cr, dog(3 + i * 4), DogKind::Front, 592, kScreenHeight - (880 - i * 150), 120);
  }
}

void creditsList(cairo_t* cr, double width, double height) {
  roundedRect(cr, 6, 6, width - 12, height - 12, 28);
  fillOutlined(cr, ink::kWhite, 4, ink::kOrange);
  Lettering lettering;
  lettering.size = 54;
  drawLettering(cr, "スタッフ", width / 2, 70, lettering);
  struct Credit {
    const char* role;
    const char* name;
  };
  // The array's order is the order on the card. Every entry needs a non-null role, because the
  // loop reads its first character.
  constexpr std::array<Credit, 7> kCredits{{{"企画・ゲームデザイン", "フライドル制作チーム"},
                                            {"プログラム", "フライドル制作チーム"},
                                            {"キャラクター・グラフィック", "揚げもの画房"},
                                            {"サウンド", "ころもオーケストラ"},
                                            {"テスト", "みんなのアメリカンドッグ隊"},
                                            {"スペシャルサンクス", "遊んでくれたあなた"},
                                            {"", ""}}};
  TextStyle role;
  role.size = 24;
  role.fill = ink::kOrange.darker(0.2);
  role.weight = 0.6;
  TextStyle name;
  name.size = 32;
  name.fill = kBrownText;
  name.weight = 0.6;
  name.maxWidth = width - 60;
  // A credit takes 104 pixels, with the role at `y` and the name 40 below: the first at 160 and
  // 200, the second at 264 and 304. The footer hangs from the bottom edge, so a longer list needs
  // a taller picture.
  double y = 160;
  for (const auto& credit : kCredits) {
    // The list ends at the first role without characters, before anything is drawn for that entry.
    if (credit.role[0] == '\0') break;
    drawText(cr, credit.role, width / 2, y, role);
    drawText(cr, credit.name, width / 2, y + 40, name);
    y += 104;
  }
  drawText(cr, "© フライドル制作チーム", width / 2, height - 50, role);
}

// Centred at design (320, 792), the picture's lower 1136 pixels are the whole screen; its
// panel holds the notice and, at its foot, the agree (y 476) and disagree (y 336) buttons.
void wallpaperNotice(cairo_t* cr, double width, double height) {
  // Design y counts up from the picture's lower edge here, so extra height appears at the top: at
  // height 1200, design 1136 lies at y 64.
  const auto picY = [height](double designY) { return height - designY; };
  {
    Saved saved(cr);
    // Only the backdrop needs the moved origin. The block ends the shift before the panel, whose
    // coordinates already go through picY and would otherwise be moved twice.
    cairo_translate(cr, 0, picY(1136));
    drawBackdrop(cr, width, 1136);
  }
  const double top = picY(1090);
  // The panel reaches from design y 1090 down to 262, which takes in both buttons.
  roundedRect(cr, 28, top, width - 56, picY(262) - top, 32);
  fillOutlined(cr, ink::kWhite, 4, ink::kPink);
  roundedRect(cr, 54, top + 24, width - 108, 70, 35);
  // The ribbon is 70 high and starts 24 below the panel's top, so its icon and heading share the
  // middle at 24 + 35 = 59.
  fillOutlined(cr, ink::kPink, 3);
  drawIcon(cr, Icon::Picture, 104, top + 59, 46, ink::kPink);
  TextStyle heading;
  heading.size = 34;
  heading.fill = ink::kWhite;
  heading.outline = ink::kPink.darker(0.4);
  heading.outlineWidth = 3;
  heading.weight = 0.8;
  drawText(cr, "壁紙について", width / 2 + 20, top + 59, heading);
  TextStyle body;
  body.size = 26;
  body.fill = kBrownText;
  body.lineHeight = 42;
  body.maxWidth = width - 120;
  // The line breaks are written into the text, with doubled ones separating the paragraphs. The
  // two literals join into one string.
  drawText(
      cr,
      "壁紙は、えらんだものを\n端末の写真フォルダに保存できます。\n\n保存した壁紙は、個人で楽しむ\n"
      "範囲でご利用ください。\n加工や再配布はご遠慮ください。\n\n同意して壁紙を見ますか？",
      width / 2, picY(790), body);
  drawDogAt(cr, dog(11), DogKind::Front, 80, picY(400), 110);
  drawDogAt(cr, dog(4), DogKind::Front, width - 80, picY(400), 110);
}

// ---- Item screen --------------------------------------------------------------------------

struct Offer {
  const char* name;
  const char* note;
  // Chooses the picture in the disc, a seed or a clock with a multiplier, and whether the price
  // tag carries the A-POINT unit.
  bool seed;
};

// The position matters beyond the texts: itemButton also derives the theme, the seed and the
// multiplier from the index, so reordering the entries means changing those choices too.
constexpr std::array<Offer, 5> kOffers{{{"ふつうのタネ", "いつでも無料！", true},
                                        {"クールなタネ", "レアがでやすい", true},
                                        {"スペシャルなタネ", "もっとレアがでやすい", true},
                                        {"2倍スピードアップ", "24時間 2倍の速さで揚がる", false},
                                        {"5倍スピードアップ", "24時間 5倍の速さで揚がる", false}}};

// The item's price is written by the game, centred at (446, 64) in black on the white tag.
void itemButton(cairo_t* cr, double width, double height, int index, bool pressed) {
  // The index is not checked and must be 0 to 4; the file name pattern, which admits only 1 to 5,
  // ensures that.
  const Offer& offer = kOffers[static_cast<std::size_t>(index)];
  const Theme theme = index == 0   ? Theme::Orange
                      : index == 1 ? Theme::Blue
                      : index == 2 ? Theme::Pink
                      : index == 3 ? Theme::Green
                                   : Theme::Purple;
  ButtonLook look;
  look.theme = theme;
  drawButton(cr, width, height, look, pressed);
  const double drop = pressed ? 10 : 0;
  // The middle of the button's face, which the disc and texts follow. At height 128 it is 4 + 55 =
  // 59, and 69 when pressed.
  const double faceMiddle = 4 + drop + (height - 18) / 2;
  // The tag does not sink with the face, because the game writes the price at the same place in
  // both states.
  const double priceMiddle = height / 2;
  circle(cr, 62, faceMiddle, 44);
  fillOutlined(cr, ink::kWhite, 3);
  Saved saved(cr);
  if (offer.seed) {
    const Seed seed = index == 0 ? Seed::Normal : index == 1 ? Seed::Cool : Seed::Special;
    cairo_save(cr);
    // Brings the point (49, 95) of the dog box onto the disc's centre: 62 - 49 * 0.85 = 20.35, and
    // 49 * 0.85 added back gives 62. The shift must come before the scaling, or it would shrink as
    // well.
    cairo_translate(cr, 62 - 49 * 0.85, faceMiddle - 95 * 0.85);
    cairo_scale(cr, 0.85, 0.85);
    // The glow is drawn before the seed so that it stays behind it; an ordinary seed has none.
    if (seed != Seed::Normal) drawSeedBack(cr, seed);
    drawSeed(cr, seed);
    // Ends the scaling, since the texts and the tag below use the button's own pixels.
    cairo_restore(cr);
  } else {
    drawIcon(cr, Icon::Clock, 62, faceMiddle, 60, index == 3 ? ink::kGreen : ink::kPurple);
    TextStyle times;
    times.size = 26;
    times.fill = ink::kRed;
    times.outline = ink::kWhite;
    times.outlineWidth = 3;
    times.weight = 1;
    // Placed at the clock's lower right and partly over it. The choice by index must agree with
    // the speeds named in kOffers.
    drawText(cr, index == 3 ? "×2" : "×5", 84, faceMiddle + 26, times);
  }
  const ThemeColours colours = themeColours(theme);
  TextStyle name;
  name.size = 30;
  name.fill = ink::kWhite;
  name.outline = colours.textOutline;
  name.outlineWidth = 3.5;
  name.weight = 0.8;
  // Text starting at x 120 can reach 370 at most, 10 pixels short of the price tag.
  name.maxWidth = 250;
  drawText(cr, offer.name, 120, faceMiddle - 18, name, Align::Left);
  TextStyle note;
  note.size = 18;
  note.fill = ink::kWhite;
  note.outline = colours.textOutline;
  note.outlineWidth = 2.5;
  note.maxWidth = 250;
  drawText(cr, offer.note, 120, faceMiddle + 24, note, Align::Left);
  // The tag spans x 380 to 512, which centres it on the price at 446, so the button must be wider
  // than 512.
  roundedRect(cr, 380, priceMiddle - 32, 132, 64, 18);
  fillOutlined(cr, ink::kWhite, 3, colours.base);
  if (offer.seed) {
    TextStyle unit;
    unit.size = 11;
    unit.fill = colours.base;
    unit.weight = 0.3;
    // The unit sits below the price but still inside the tag, whose lower edge is 32 from the
    // middle.
    drawText(cr, "A-POINT", 446, priceMiddle + 23, unit);
  }
}

}  // namespace

// Each rule hands the asked size to one painter. Many of the painters place things at fixed
// pixels, so a changed size in the manifest may also need changes in the painter.
PictureRules screenPictures() {
  return {
      rule(R"(TVK_default_png_iPhone5\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { splash(cr, ask.width, ask.height); }),
      rule(R"((logo01|title_logo_01)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // The logo gets 0.84 of the width so that its side figures stay inside. Width and
             // height are integers, so halving an odd size drops the half pixel: 401 gives 200.
             gameLogo(cr, ask.width / 2, ask.height / 2, ask.width * 0.84);
           }),
      rule(R"(logo02\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { entryTagline(cr, ask.width, ask.height); }),
      rule(R"(title_logo_02\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             taglineRibbon(cr, ask.width, ask.height, "アメリカンドッグ大集合！");
           }),
      rule(R"(copyright\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { copyrightLine(cr, ask.width, ask.height); }),
      rule(R"(title_back_01\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { titleBackground(cr, ask.width, ask.height); }),
      rule(R"(title_back_02\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { titleCharacters(cr, ask.width, ask.height); }),
      rule(R"(title_back_03\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { ketchupBottles(cr, ask.width, ask.height); }),
      rule(R"(start_(off|on)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // The pattern admits only "off" and "on", so anything but "on" is the raised button.
             startButton(cr, ask.width, ask.height, ask.word(1) == "on");
           }),
      rule(R"(game_back\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { kitchen(cr, ask.width, ask.height); }),
      rule(R"(setup_back\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { settingsScreen(cr, ask.width, ask.height); }),
      rule(R"(kakin_back\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { shopBoard(cr, ask.width, ask.height); }),
      rule(R"(staff_list_back\.png)", [](cairo_t* cr, const PictureAsk&) { creditsGround(cr); }),
      rule(R"(staff_list\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { creditsList(cr, ask.width, ask.height); }),
      rule(R"(warning\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { wallpaperNotice(cr, ask.width, ask.height); }),
      rule(R"(shopbtn_0([1-5])_(off|on)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // The file's digit counts from 1 and the offers from 0: shopbtn_03_on.png becomes
             // index 2, pressed.
             itemButton(cr, ask.width, ask.height, ask.number(1) - 1, ask.word(2) == "on");
           }),
  };
}

}  // namespace art
