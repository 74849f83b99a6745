// Sections: page frame, the six help pages, the speed-up offer and help, the lucky notice.
#include "art/page_pictures.h"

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
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

namespace art {

namespace {

constexpr Colour kBrownText = Colour::hex(0x5a3418);
// Sets the number of page dots and which page goes without the swipe hint. It has to match the
// help pages listed in pagePictures, and the 3.5 that centres the dots in helpFrame is worked out
// for six.
constexpr int kHelpPages = 6;

TextStyle bodyText(double size, double maxWidth) {
  TextStyle style;
  style.size = size;
  style.fill = kBrownText;
  style.lineHeight = size * 1.6;
  style.maxWidth = maxWidth;
  return style;
}

// (x, y) is the tip; the triangle extends `size` to the left and is equally high.
void arrowRight(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x - size, y - size * 0.5);
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x - size, y + size * 0.5);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kOrange, 3);
}

// A finger pointing down at (x, y).
void tapHand(cairo_t* cr, double x, double y, double size) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  // The hand is laid out for a size of 60 with the fingertip at the origin, so scaling it keeps
  // the tip on the chosen point.
  cairo_scale(cr, size / 60, size / 60);
  roundedRect(cr, -8, 0, 16, 34, 8);
  fillOutlined(cr, Colour::hex(0xffe0c8), 3);
  roundedRect(cr, -20, 22, 40, 36, 14);
  fillOutlined(cr, Colour::hex(0xffe0c8), 3);
  // Three tap marks fan out above the fingertip, with angles measured from straight up. The middle
  // one runs from y = -16 to -28.
  for (const double angle : {-0.6, 0.0, 0.6}) {
    cairo_move_to(cr, 30 * std::sin(angle), -10 - 6 * std::cos(angle));
    cairo_line_to(cr, 44 * std::sin(angle), -18 - 10 * std::cos(angle));
  }
  strokePath(cr, ink::kOrange, 4);
}

// ---- Page frame ---------------------------------------------------------------------------

// A help page fills the screen below the ticker: its card in the upper 860 pixels, the
// counter under it; its close button sits at the top right.
void helpFrame(cairo_t* cr, double width, double pageHeight, int page, const char* title) {
  // The card is laid out for a fixed 640 x 860 area. The backdrop alone uses the picture's real
  // size, so a larger picture gets more background and not a larger card.
  constexpr double kVisible = 640;
  constexpr double height = 860;
  drawBackdrop(cr, width, pageHeight);
  roundedRect(cr, 14, 12, kVisible - 28, height - 24, 30);
  fillOutlined(cr, ink::kWhite, 4, ink::kOrange);
  drawPolkaDots(cr, kVisible, 120, 34, 3, Colour::hex(0xffb347, 0.25));
  roundedRect(cr, 40, 30, 440, 70, 35);
  fillGradientOutlined(cr, 30, 100, Colour::hex(0xffc060), ink::kOrange, 3);
  TextStyle number;
  number.size = 20;
  number.fill = ink::kOrange.darker(0.3);
  number.weight = 0.6;
  circle(cr, 78, 65, 24);
  fillOutlined(cr, ink::kWhite, 3);
  drawText(cr, std::to_string(page), 78, 65, number);
  TextStyle heading;
  heading.size = 32;
  heading.fill = ink::kWhite;
  heading.outline = Colour::hex(0x8a3a06);
  heading.outlineWidth = 3.5;
  heading.weight = 0.8;
  heading.maxWidth = 360;
  drawText(cr, title, 290, 65, heading);
  for (int i = 1; i <= kHelpPages; ++i) {
    // Centres the row on the card: the dots run from x = 245 for page 1 to 395 for page 6.
    circle(cr, kVisible / 2 + (i - 3.5) * 30, height - 44, i == page ? 9 : 7);
    fillOutlined(cr, i == page ? ink::kOrange : Colour::hex(0xe8dcc8), 2);
  }
  // The last page has nothing to swipe on to, so the hint is left out there.
  if (page < kHelpPages) {
    TextStyle hint;
    hint.size = 18;
    hint.fill = ink::kOrange.darker(0.2);
    drawText(cr, "スワイプで次のページへ ▶", kVisible - 150, height - 78, hint);
  }
}

void caption(cairo_t* cr, double x, double y, const char* text, double size = 20) {
  TextStyle style;
  style.size = size;
  style.fill = kBrownText;
  style.weight = 0.5;
  drawText(cr, text, x, y, style);
}

// Places the middle of the 98 x 140 dog box, (49, 70), on (cx, cy). The shift comes before the
// scaling, so the half sizes have to be multiplied by `scale`. At (110, 250) and 1.3 the box
// starts at (46.3, 159).
void seedAt(cairo_t* cr, Seed seed, double cx, double cy, double scale) {
  Saved saved(cr);
  cairo_translate(cr, cx - 49 * scale, cy - 70 * scale);
  cairo_scale(cr, scale, scale);
  // The glow goes first so that it lies behind the seed, and a normal seed has none.
  if (seed != Seed::Normal) drawSeedBack(cr, seed);
  drawSeed(cr, seed);
}

void growingAt(cairo_t* cr, int stage, double cx, double cy, double scale) {
  Saved saved(cr);
  cairo_translate(cr, cx - 49 * scale, cy - 70 * scale);
  cairo_scale(cr, scale, scale);
  drawGrowing(cr, stage, DogDesign::Family::Brown);
}

// Works like seedAt, but the slot is asked for at 98 x 160, so its middle is (49, 80).
void slotAt(cairo_t* cr, double cx, double cy, double scale) {
  Saved saved(cr);
  cairo_translate(cr, cx - 49 * scale, cy - 80 * scale);
  cairo_scale(cr, scale, scale);
  drawFryerSlot(cr, 98, 160);
}

// ---- Help pages ---------------------------------------------------------------------------

void helpHowToPlay(cairo_t* cr) {
  const std::array<const char*, 3> steps{"タネを入れる", "揚がるのを待つ", "タップで収穫！"};
  for (int i = 0; i < 3; ++i) {
    // Circles stand at x = 110, 320 and 530. With a radius of 92 there are 26 pixels between
    // neighbours, and an arrow with its tip at x + 118 just fills that gap.
    const double x = 110 + i * 210;
    circle(cr, x, 260, 92);
    fillOutlined(cr, Colour::hex(0xfff1cc), 3, ink::kOrange);
    caption(cr, x, 380, steps[static_cast<std::size_t>(i)], 22);
    if (i < 2) arrowRight(cr, x + 118, 260, 22);
  }
  // The pictures come after the loop so that they lie on top of the circles.
  seedAt(cr, Seed::Normal, 110, 250, 1.3);
  growingAt(cr, 3, 320, 262, 1.15);
  drawDogAt(cr, dogDesign(1), DogKind::Front, 530, 258, 160);
  tapHand(cr, 560, 290, 54);
  drawText(cr,
           "タネをフライヤーに入れると、\nアメリカンドッグのキャラクターが揚がります。\n"
           "揚がったらタップして収穫しましょう！\n\nキャラクターは全部で88種類。\n"
           "図鑑を完成させて、壁紙も集めよう！",
           320, 580, bodyText(25, 560));
}

void helpSeeds(cairo_t* cr) {
  struct Row {
    Seed seed;
    const char* name;
    const char* price;
  };
  // Names and prices are painted into the picture as plain text, so a change to either has to be
  // made here and the picture drawn again.
  constexpr std::array<Row, 3> kRows{{{Seed::Normal, "ふつうのタネ", "無料"},
                                      {Seed::Cool, "クールなタネ", "22 A-POINT"},
                                      {Seed::Special, "スペシャルなタネ", "55 A-POINT"}}};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const double y = 170 + i * 100;
    roundedRect(cr, 60, y - 40, 520, 80, 40);
    fillOutlined(cr, Colour::hex(0xfff1cc), 3, ink::kOrange);
    // A seed's body sits low in its box, centred on y = 96 instead of 70. At a scale of 0.8 that
    // is about 21 pixels, and lifting the box by 22 brings the batter onto the row's middle line.
    seedAt(cr, kRows[i].seed, 112, y - 22, 0.8);
    TextStyle name = bodyText(26, 260);
    name.weight = 0.6;
    drawText(cr, kRows[i].name, 170, y, name, Align::Left);
    TextStyle price = bodyText(24, 140);
    price.fill = ink::kRed;
    drawText(cr, kRows[i].price, 560, y, price, Align::Right);
  }
  slotAt(cr, 200, 520, 0.9);
  slotAt(cr, 300, 520, 0.9);
  // Fills the left slot and leaves the right one empty under the tapping hand, to show where a
  // seed can go.
  seedAt(cr, Seed::Normal, 200, 540, 0.9);
  tapHand(cr, 320, 520, 60);
  cairo_move_to(cr, 380, 540);
  cairo_curve_to(cr, 420, 500, 470, 500, 520, 540);
  strokePath(cr, ink::kOrange, 5);
  arrowRight(cr, 540, 548, 20);
  drawText(cr,
           "「アイテム」でタネを選び、\nフライヤーの空いている所をタップ！\n"
           "指でなぞると、一度にたくさん入れられます。",
           320, 700, bodyText(24, 560));
}

void helpWaiting(cairo_t* cr) {
  seedAt(cr, Seed::Normal, 90, 250, 1.0);
  growingAt(cr, 2, 230, 250, 1.0);
  growingAt(cr, 3, 370, 250, 1.0);
  drawDogAt(cr, dogDesign(6), DogKind::Front, 520, 250, 150);
  // The arrow tips at 168, 308 and 448 fall between the four figures, which stand at 90, 230, 370
  // and 520.
  for (int i = 0; i < 3; ++i) arrowRight(cr, 168 + i * 140, 270, 18);
  caption(cr, 320, 356, "タネ → すこし大きく → もうすぐ → 揚がった！", 22);
  drawIcon(cr, Icon::Clock, 120, 470, 90, ink::kBlue);
  drawText(cr, "揚がるまで およそ25〜40分。\nアプリを閉じていても揚がります。", 370, 470,
           bodyText(24, 440));
  drawText(cr,
           "「スピードアップ」アイテムを使うと、\n2倍や5倍の速さで揚がります。\n"
           "（アイテムを買った後に入れたタネから有効です）",
           320, 650, bodyText(23, 570));
}

void helpHarvest(cairo_t* cr) {
  slotAt(cr, 150, 260, 1.25);
  drawDogAt(cr, dogDesign(3), DogKind::Front, 150, 250, 170);
  tapHand(cr, 180, 280, 70);
  for (int i = 0; i < 4; ++i) {
    // The remainder lifts every second coin by 30, so the heights alternate between 200 and 170.
    drawIcon(cr, Icon::Coin, 300 + i * 50, 200 - (i % 2) * 30, 44, ink::kGold);
  }
  TextStyle plus = bodyText(30, 300);
  plus.fill = ink::kRed;
  plus.weight = 1;
  drawText(cr, "A-POINT ゲット！", 420, 280, plus);
  drawText(cr,
           "揚がったキャラクターはタップか\nなぞって収穫！ A-POINTがもらえて、\n"
           "LEVELが上がっていきます。",
           320, 460, bodyText(24, 560));
  {
    Saved saved(cr);
    // The same placing as in seedAt, written out here for the collar: the middle of the dog box
    // goes to (120, 630) at a scale of 1.4.
    cairo_translate(cr, 120 - 49 * 1.4, 630 - 70 * 1.4);
    cairo_scale(cr, 1.4, 1.4);
    drawCollarLeftBehind(cr, collarColour("aka"));
  }
  drawText(cr, "24時間そのままにすると、\n首輪だけ残してどこかへ\n行ってしまいます…", 370, 660,
           bodyText(23, 420));
}

void helpBook(cairo_t* cr) {
  roundedRect(cr, 50, 140, 250, 270, 20);
  fillOutlined(cr, Colour::hex(0xfff1cc), 3, ink::kOrange);
  const std::array<DogKind, 4> kinds{DogKind::Front, DogKind::Back, DogKind::Burnt,
                                     DogKind::Golden};
  for (std::size_t k = 0; k < 4; ++k) {
    // Fills a 2 x 2 grid, with the remainder as column and the whole-number quotient as row: k = 3
    // lands at (240, 330). The design stays the same and the kind changes, in the order the
    // caption below names them.
    drawDogAt(cr, dogDesign(9), kinds[k], 110 + (k % 2) * 130, 210 + (k / 2) * 120, 112);
  }
  caption(cr, 175, 436, "まえ・うしろ・こげ・レア", 20);
  {
    // The little wallpaper is clipped to a rounded card, which cuts off hills and sky at the
    // corners. The clip ends with this block, so the pink border drawn afterwards shows at its
    // full width.
    Saved saved(cr);
    roundedRect(cr, 360, 140, 200, 270, 16);
    cairo_clip(cr);
    cairo_rectangle(cr, 360, 140, 200, 270);
    fillPath(cr, ink::kSky);
    drawSun(cr, 410, 190, 26);
    drawHills(cr, 600, 410, 340, ink::kGrass, 0.3);
    drawDogAt(cr, dogDesign(11), DogKind::Front, 460, 330, 130);
  }
  roundedRect(cr, 360, 140, 200, 270, 16);
  strokePath(cr, ink::kPink, 3);
  caption(cr, 460, 436, "壁紙は全部で20まい", 20);
  drawText(cr,
           "収穫したキャラクターは図鑑に登録。\n1つのなかまに4つの姿があります。\n\n"
           "LEVELや図鑑の完成度、作った数などで\n壁紙がもらえて、端末に保存できます。",
           320, 620, bodyText(24, 570));
}

void helpMiniGames(cairo_t* cr) {
  for (int game = 0; game < 2; ++game) {
    const double x = 170 + game * 300;
    roundedRect(cr, x - 130, 140, 260, 250, 20);
    fillOutlined(cr, ink::kWhite, 3, game == 0 ? ink::kPurple : ink::kPink);
    for (int i = 0; i < 9; ++i) {
      const double cx = x - 70 + (i % 3) * 70;
      const double cy = 200 + (i / 3) * 70;
      roundedRect(cr, cx - 30, cy - 30, 60, 60, 10);
      fillOutlined(cr, Colour::hex(0xfff6e0), 2, ink::kOrange);
      // In the first game cell 5, the right end of the middle row, is the one that differs: it
      // shows design 9 among eight of design 1.
      const bool odd = game == 0 && i == 5;
      // The second game cycles through designs 2, 7, 12 and 17, so over nine cells a design turns
      // up at least twice and there are pairs to find.
      const int row = game == 0 ? 1 : (i % 4) * 5 + 2;
      drawDogAt(cr, dogDesign(odd ? 9 : row), DogKind::Front, cx, cy + 2, 54);
    }
    caption(cr, x, 420, game == 0 ? "LEVEL10〜 まちがいさがし" : "LEVEL20〜 ペアさがし", 21);
  }
  drawText(cr,
           "LEVELが上がるとミニゲームで遊べます。\n制限時間は30秒！\n"
           "スコアに応じてボーナスA-POINTが\nもらえます。高得点をめざそう！",
           320, 620, bodyText(24, 570));
}

// ---- Speed-up offer and help ----------------------------------------------------------------

void speedLines(cairo_t* cr, double x, double y, double length) {
  // The lines share their right end and get 12 shorter going down: a length of 40 gives 40, 28, 16
  // and 4. `length` should stay above 36, or the last line would turn round and point right.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, x, y + i * 14);
    cairo_line_to(cr, x - length + i * 12, y + i * 14);
  }
  strokePath(cr, ink::kOrange, 4);
}

void speedUpOffer(cairo_t* cr, double width, double height) {
  roundedRect(cr, 4, 4, width - 8, height - 8, 36);
  fillOutlined(cr, Colour::hex(0xfff8e6), 5, ink::kRed);
  {
    Saved saved(cr);
    // Keeps the rays inside the upper part of the card, clear of its red border.
    roundedRect(cr, 14, 14, width - 28, 400, 28);
    cairo_clip(cr);
    drawBurst(cr, width, 420, width / 2, 240, 20, Colour::hex(0xffd84a, 0.35));
  }
  {
    Saved saved(cr);
    // The plate draws from its own origin, so the context is shifted to centre its 420 pixels
    // across the card.
    cairo_translate(cr, (width - 420) / 2, 22);
    drawHeadingPlate(cr, 420, 70, "はじめてのプレゼント！", ink::kRed);
  }
  Lettering big;
  big.size = 110;
  big.top = ink::kYellow;
  big.bottom = ink::kRed;
  // Set 60 right of the middle to leave room for the character standing at the left.
  drawLettering(cr, "20倍", width / 2 + 60, 170, big);
  Lettering sub;
  sub.size = 46;
  sub.top = ink::kWhite;
  sub.bottom = Colour::hex(0xb8e6ff);
  sub.outline = ink::kNavy;
  drawLettering(cr, "スピードアップ", width / 2, 270, sub);
  drawDogAt(cr, dogDesign(1), DogKind::Front, 110, 180, 170);
  speedLines(cr, 40, 150, 40);
  TextStyle body = bodyText(26, width - 60);
  body.weight = 0.6;
  drawText(cr, "10分間、タネが20倍の速さで揚がる！\nいますぐ無料でつかえます。", width / 2, 360,
           body);
}

void speedUpHelp(cairo_t* cr, double width, double height) {
  roundedRect(cr, 4, 14, width - 8, height - 18, 32);
  fillOutlined(cr, ink::kWhite, 5, ink::kBlue);
  // The bar stops 100 short of the picture's right edge, leaving the top right corner free.
  roundedRect(cr, 30, 34, width - 130, 64, 32);
  fillGradientOutlined(cr, 34, 98, Colour::hex(0x7fd0ff), ink::kBlue, 3);
  TextStyle heading;
  heading.size = 28;
  heading.fill = ink::kWhite;
  heading.outline = ink::kNavy;
  heading.outlineWidth = 3;
  heading.weight = 0.8;
  heading.maxWidth = width - 170;
  // This x is the middle of the shortened bar, not of the card: for a width of 600 the bar spans
  // 30 to 500 and the text is centred on 265.
  drawText(cr, "20倍スピードアップ", (width - 100) / 2 + 15, 66, heading);
  struct Step {
    const char* text;
  };
  constexpr std::array<Step, 3> kSteps{{{"この画面を「とじる」と\nスピードアップが始まります。"},
                                        {"10分間、フライヤーの\nタネが20倍の速さで揚がります。"},
                                        {"揚がったキャラクターは\nどんどん収穫しよう！"}}};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    // Rows fall at y = 190, 360 and 530, which leaves the space around 650 for the scene below.
    // More steps would run into it.
    const double y = 190 + i * 170;
    circle(cr, 70, y, 34);
    fillOutlined(cr, ink::kOrange, 3);
    Lettering number;
    number.size = 40;
    number.top = ink::kWhite;
    number.bottom = ink::kYellow;
    drawLettering(cr, std::to_string(i + 1), 70, y, number);
    drawText(cr, kSteps[i].text, 300, y, bodyText(23, 380));
  }
  slotAt(cr, 140, 650, 0.7);
  growingAt(cr, 3, 140, 645, 0.75);
  speedLines(cr, 230, 620, 50);
  drawDogAt(cr, dogDesign(5), DogKind::Front, 300, 650, 110);
  drawDogAt(cr, dogDesign(10), DogKind::Front, 420, 650, 110);
}

// ---- Lucky notice -------------------------------------------------------------------------

void clover(cairo_t* cr, double cx, double cy, double size) {
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx + size * 0.1, cy + size * 0.5, cx + size * 0.3, cy + size * 0.8,
                 cx + size * 0.2, cy + size);
  // The stem is drawn before the leaves, so they cover the point where it starts.
  strokePath(cr, Colour::hex(0x3f9a3a), size * 0.08);
  for (int i = 0; i < 4; ++i) {
    Saved saved(cr);
    cairo_translate(cr, cx, cy);
    // Quarter turns with an extra eighth put the four hearts on the diagonals. The transform is
    // restored after a leaf, so the next turn is counted from upright again.
    cairo_rotate(cr, i * std::numbers::pi / 2 + std::numbers::pi / 4);
    heart(cr, 0, -size * 0.28, size * 0.3);
    fillOutlined(cr, ink::kGreen, size * 0.04);
  }
}

void luckyNotice(cairo_t* cr, double width, double height) {
  // The radius comes from the width alone, so the picture has to be at least as high as it is wide
  // for the disc to fit.
  circle(cr, width / 2, height / 2, width / 2 - 6);
  fillGradientOutlined(cr, 0, height, Colour::hex(0xfff6b0), Colour::hex(0xffc928), 5);
  {
    Saved saved(cr);
    // This clip is 4 smaller than the disc, so rays and confetti stay clear of its outline.
    circle(cr, width / 2, height / 2, width / 2 - 10);
    cairo_clip(cr);
    drawBurst(cr, width, height, width / 2, height / 2, 24, Colour::hex(0xffffff, 0.45));
    drawConfetti(cr, width, height, 60, 3);
  }
  Lettering lucky;
  lucky.size = 120;
  lucky.top = ink::kWhite;
  lucky.bottom = ink::kGreen;
  lucky.outline = Colour::hex(0x1f5a26);
  lucky.rotation = -0.08;
  drawLettering(cr, "LUCKY!", width / 2, 130, lucky);
  drawDogAt(cr, dogDesign(1), DogKind::Golden, width / 2, 310, 220);
  clover(cr, 110, 300, 90);
  clover(cr, width - 110, 290, 70);
  roundedRect(cr, width / 2 - 130, height - 110, 260, 56, 28);
  fillOutlined(cr, ink::kRed, 3);
  TextStyle tap;
  tap.size = 28;
  tap.fill = ink::kWhite;
  tap.weight = 0.8;
  // The label's y is the middle of the button: height - 110 plus half of its 56.
  drawText(cr, "タップしてね！", width / 2, height - 82, tap);
}

using PageDrawing = std::function<void(cairo_t*)>;

// The page number sets the file name as well as the badge and dots: page 3 matches help_03.png,
// and the raw string keeps the backslash that makes the dot literal. The rule draws the frame
// first and the page's content over it. `title` is kept as a bare pointer, so it has to outlive
// the rule, which string literals do.
PictureRule helpPage(int page, const char* title, PageDrawing draw) {
  char pattern[32];
  std::snprintf(pattern, sizeof pattern, R"(help_%02d\.png)", page);
  return rule(pattern, [page, title, draw](cairo_t* cr, const PictureAsk& ask) {
    helpFrame(cr, ask.width, ask.height, page, title);
    draw(cr);
  });
}

}  // namespace

// Ties file names to drawings. The help pages draw at fixed positions within the frame, whereas
// the last three get the requested width and height. Adding a help page also means raising
// kHelpPages.
PictureRules pagePictures() {
  return {
      helpPage(1, "フライドルの遊び方", helpHowToPlay),
      helpPage(2, "タネを入れよう", helpSeeds),
      helpPage(3, "揚がるまで待とう", helpWaiting),
      helpPage(4, "収穫しよう", helpHarvest),
      helpPage(5, "図鑑と壁紙", helpBook),
      helpPage(6, "ミニゲーム", helpMiniGames),
      rule(R"(start_alert\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { speedUpOffer(cr, ask.width, ask.height); }),
      rule(R"(mini_help\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { speedUpHelp(cr, ask.width, ask.height); }),
      rule(R"(lucky\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { luckyNotice(cr, ask.width, ask.height); }),
  };
}

}  // namespace art
