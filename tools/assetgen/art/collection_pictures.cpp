#include "art/collection_pictures.h"

#include "art/canvas.h"
#include "art/dog_painter.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/scenery.h"
#include "art/shapes.h"

#include <array>
#include <cstdio>
#include <numbers>
#include <string>

namespace art {

namespace {

constexpr Colour kBrownText = Colour::hex(0x5a3418);
constexpr std::array<DogKind, 4> kMembers{DogKind::Front, DogKind::Back, DogKind::Burnt,
                                          DogKind::Golden};
constexpr std::array<const char*, 4> kMemberWords{"まえ", "うしろ", "こげ", "レア"};
// The ground behind each member, so the four read apart even when small.
constexpr std::array<Colour, 4> kMemberGrounds{Colour::hex(0xfff1cc), Colour::hex(0xd8f0ff),
                                               Colour::hex(0xe8e0d8), Colour::hex(0xfff4a8)};

std::string numbered(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "No.%02d", row);
  return text;
}

std::string description(const DogDesign& design, int member) {
  const std::string name = design.name;
  switch (member) {
    case 0:
      return name + "。" + design.trait;
    case 1:
      return name + "のうしろ姿。しっぽをふりふり。";
    case 2:
      return "揚げすぎた" + name + "。ちょっぴりこげくさい…";
    default:
      return "金色にかがやく" + name + "。めったに会えない！";
  }
}

void cardFrame(cairo_t* cr, double width, double height, Colour rim) {
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, ink::kOutline, 7);
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, rim, 3.5);
}

void groupTile(cairo_t* cr, double width, double height, int row) {
  const DogDesign& design = dogDesign(row);
  {
    Saved saved(cr);
    roundedRect(cr, 3, 3, width - 6, height - 6, 16);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
      const double x = (k % 2) * width / 2;
      const double y = (k / 2) * height / 2;
      cairo_rectangle(cr, x, y, width / 2, height / 2);
      fillPath(cr, kMemberGrounds[static_cast<std::size_t>(k)]);
      if (kMembers[static_cast<std::size_t>(k)] == DogKind::Golden) {
        rays(cr, x + width / 4, y + height / 4, 80, 10, Colour::hex(0xffffff, 0.45));
      }
      drawDogAt(cr, design, kMembers[static_cast<std::size_t>(k)], x + width / 4,
                y + height / 4 + 2, height / 2 - 8);
    }
    cairo_move_to(cr, width / 2, 0);
    cairo_line_to(cr, width / 2, height);
    cairo_move_to(cr, 0, height / 2);
    cairo_line_to(cr, width, height / 2);
    strokePath(cr, Colour{1, 1, 1, 0.8}, 2);
  }
  cardFrame(cr, width, height, design.accent);
  roundedRect(cr, width - 62, height - 26, 56, 20, 10);
  fillOutlined(cr, design.accent, 2);
  TextStyle number;
  number.size = 13;
  number.fill = ink::kWhite;
  number.weight = 0.5;
  drawText(cr, numbered(row), width - 34, height - 16, number);
}

void unknownCharacter(cairo_t* cr, double cx, double cy, double tall) {
  const double w = tall * 0.4;
  roundedRect(cr, cx - 5, cy + tall * 0.3, 10, tall * 0.2, 4);
  fillPath(cr, Colour::hex(0x8a94a8));
  roundedRect(cr, cx - w / 2, cy - tall * 0.4, w, tall * 0.72, w / 2);
  fillPath(cr, Colour::hex(0x8a94a8));
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, cx + side * w * 0.42, cy - tall * 0.36, w * 0.2, w * 0.22);
  }
  fillPath(cr, Colour::hex(0x8a94a8));
  TextStyle mark;
  mark.size = tall * 0.34;
  mark.fill = ink::kWhite;
  mark.weight = 1.2;
  drawText(cr, "?", cx, cy - tall * 0.05, mark);
}

void emptyTile(cairo_t* cr, double width, double height) {
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  fillGradientOutlined(cr, 0, height, Colour::hex(0xe6eaf2), Colour::hex(0xc4cada), 3);
  drawStripes(cr, width, height * 0.6, 10, Colour{1, 1, 1, 0.15});
  unknownCharacter(cr, width / 2, 82, 130);
  // The group's name is written over this band by the book.
  roundedRect(cr, 10, 150, width - 20, 40, 20);
  fillOutlined(cr, ink::kCream, 2.5, Colour::hex(0x8a94a8));
  cardFrame(cr, width, height, Colour::hex(0xa8b0c4));
}

void groupName(cairo_t* cr, double width, double height, int row) {
  TextStyle style;
  style.size = height * 0.6;
  style.fill = kBrownText;
  style.outline = ink::kWhite;
  style.outlineWidth = 2.5;
  style.weight = 0.7;
  style.maxWidth = width - 10;
  drawText(cr, dogDesign(row).name, width / 2, height / 2, style);
}

// A quarter cover; `member` 1-4 covers the upper-left, upper-right, lower-left and
// lower-right quarter of its tile, so its rounded corner is the tile's own corner there.
void coverPiece(cairo_t* cr, double width, double height, int member) {
  const bool left = member % 2 == 1;
  const bool top = member <= 2;
  {
    Saved saved(cr);
    cairo_translate(cr, left ? 0 : width, top ? 0 : height);
    cairo_scale(cr, left ? 1 : -1, top ? 1 : -1);
    const double r = 16;
    cairo_move_to(cr, 3, 3 + r);
    cairo_arc(cr, 3 + r, 3 + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_line_to(cr, width, 3);
    cairo_line_to(cr, width, height);
    cairo_line_to(cr, 3, height);
    cairo_close_path(cr);
    fillPath(cr, Colour::hex(0x3a4560));
  }
  TextStyle mark;
  mark.size = 54;
  mark.fill = ink::kWhite;
  mark.weight = 1.2;
  drawText(cr, "?", width / 2, height / 2, mark);
}

void detailPage(cairo_t* cr, double width, double height, int row) {
  const DogDesign& design = dogDesign(row);
  cairo_rectangle(cr, 0, 0, width, height);
  fillPath(cr, ink::kCream);
  drawPolkaDots(cr, width, height, 44, 4, design.accent.withAlpha(0.12));
  roundedRect(cr, 10, 8, width - 20, 100, 28);
  fillGradientOutlined(cr, 8, 108, design.accent.lighter(0.3), design.accent, 3);
  gloss(cr, 30, 12, width - 60, 34, 14, 0.35);
  roundedRect(cr, 100, 22, 110, 34, 17);
  fillOutlined(cr, ink::kWhite, 2.5);
  TextStyle number;
  number.size = 22;
  number.fill = design.accent.darker(0.3);
  number.weight = 0.8;
  drawText(cr, numbered(row), 155, 39, number);
  Lettering lettering;
  lettering.size = 52;
  lettering.top = ink::kWhite;
  lettering.bottom = design.accent.lighter(0.55);
  lettering.outline = design.accent.darker(0.5);
  lettering.maxWidth = 360;
  drawLettering(cr, design.name, width / 2 + 60, 62, lettering);

  constexpr std::array<double, 4> kCardX{86, 242, 398, 554};
  for (std::size_t k = 0; k < 4; ++k) {
    const double x = kCardX[k];
    roundedRect(cr, x - 72, 126, 144, 196, 18);
    fillOutlined(cr, kMemberGrounds[k], 3, design.accent.darker(0.2));
    if (kMembers[k] == DogKind::Golden) {
      Saved saved(cr);
      roundedRect(cr, x - 72, 126, 144, 196, 18);
      cairo_clip(cr);
      rays(cr, x, 210, 140, 12, Colour::hex(0xffffff, 0.5));
    }
    drawDogAt(cr, design, kMembers[k], x, 206, 150);
    roundedRect(cr, x - 42, 290, 84, 26, 13);
    fillOutlined(cr, design.accent, 2);
    TextStyle word;
    word.size = 17;
    word.fill = ink::kWhite;
    word.weight = 0.6;
    drawText(cr, kMemberWords[k], x, 303, word);
  }

  // Each description lies where the book puts the member's lock.
  constexpr std::array<double, 4> kRowMiddle{726 - 316, 726 - 238, 726 - 150, 726 - 48};
  for (std::size_t k = 0; k < 4; ++k) {
    const double y = kRowMiddle[k];
    roundedRect(cr, 24, y - 34, width - 48, 68, 20);
    fillOutlined(cr, ink::kWhite, 2.5, design.accent.lighter(0.2));
    roundedRect(cr, 36, y - 16, 76, 32, 16);
    fillPath(cr, design.accent);
    TextStyle word;
    word.size = 18;
    word.fill = ink::kWhite;
    word.weight = 0.6;
    drawText(cr, kMemberWords[k], 74, y, word);
    TextStyle body;
    body.size = 23;
    body.fill = kBrownText;
    body.maxWidth = width - 180;
    drawText(cr, description(design, static_cast<int>(k)), 126, y, body, Align::Left);
  }
}

void emptyFrame(cairo_t* cr, double width, double height) {
  roundedRect(cr, 3, 3, width - 6, height - 6, 18);
  fillGradientOutlined(cr, 0, height, Colour::hex(0xe6eaf2), Colour::hex(0xc4cada), 3,
                       Colour::hex(0x8a94a8));
  unknownCharacter(cr, width / 2, height / 2 - 6, 150);
}

void lockPlate(cairo_t* cr, double width, double height, const char* hint) {
  roundedRect(cr, 4, 6, width - 8, height - 12, 20);
  fillGradientOutlined(cr, 6, height - 6, Colour::hex(0x6a7590), Colour::hex(0x4a5470), 3);
  drawStripes(cr, width, height, 12, Colour{1, 1, 1, 0.05});
  drawIcon(cr, Icon::Lock, 56, height / 2, 50, ink::kGold);
  TextStyle style;
  style.size = 24;
  style.fill = ink::kWhite;
  style.weight = 0.5;
  style.maxWidth = width - 130;
  drawText(cr, hint, 100, height / 2, style, Align::Left);
}

}  // namespace

PictureRules collectionPictures() {
  return {
      rule(R"(z_pr(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             groupTile(cr, ask.width, ask.height, ask.number(1));
           }),
      rule(R"(unz_flame\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { emptyTile(cr, ask.width, ask.height); }),
      rule(R"(name_(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             groupName(cr, ask.width, ask.height, ask.number(1));
           }),
      rule(R"(piece([1-4])\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             coverPiece(cr, ask.width, ask.height, ask.number(1));
           }),
      rule(R"(pr_(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             detailPage(cr, ask.width, ask.height, ask.number(1));
           }),
      rule(R"(p_unz_flame\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { emptyFrame(cr, ask.width, ask.height); }),
      rule(R"(lock_01\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             lockPlate(cr, ask.width, ask.height, "まだ出会っていません。タネを揚げてみよう！");
           }),
      rule(R"(lock_02_a\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             lockPlate(cr, ask.width, ask.height, "うしろ姿は、まだ見ていません。");
           }),
      rule(R"(lock_02_b\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             lockPlate(cr, ask.width, ask.height, "こげた姿は、まだ見ていません。");
           }),
      rule(R"(lock_03\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             lockPlate(cr, ask.width, ask.height, "金色のレアな姿は、まだ見ていません。");
           }),
  };
}

}  // namespace art
