/*
 * Paints the pictures of the collection book: group tiles, group names, quarter covers, detail
 * pages and the veils and lock plates for forms not found yet. Rules at the end match a file name
 * and pass the captured row or member to one painter. The painters share the member tables and the
 * veil below, and must agree on positions, because the book lays covers, frames and locks over
 * tiles and pages that were drawn separately. Moving a card, row or corner in one painter
 * therefore means moving it in its partner.
 */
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
// A form not found yet is veiled: the book draws the tile's quarter covers at opacity 145 of
// 255, so the detail page's frames and the never-found tile veil to the same strength.
constexpr Colour kVeil = Colour::hex(0x3a4560);
// The ".0" matters: 145 / 255 in whole numbers would be 0. The strength comes to about 0.57.
constexpr double kVeilStrength = 145.0 / 255;
// The words and grounds below follow this same order, and so do the tile's quarters, the detail
// page's cards and rows, and the cases of description(). Reorder all of them together.
constexpr std::array<DogKind, 4> kMembers{DogKind::Front, DogKind::Back, DogKind::Burnt,
                                          DogKind::Golden};
constexpr std::array<const char*, 4> kMemberWords{"まえ", "うしろ", "こげ", "レア"};
// The ground behind each member, so the four read apart even when small.
constexpr std::array<Colour, 4> kMemberGrounds{Colour::hex(0xfff1cc), Colour::hex(0xd8f0ff),
                                               Colour::hex(0xe8e0d8), Colour::hex(0xfff4a8)};

// Pads to two digits, so 7 gives "No.07" and 12 gives "No.12". Sixteen characters hold the longest
// int with its sign, the prefix and the closing zero.
std::string numbered(int row) {
  char text[16];
  std::snprintf(text, sizeof text, "No.%02d", row);
  return text;
}

std::string description(const DogDesign& design, int member) {
  // Made a std::string so that + joins the texts; two plain character pointers cannot be added.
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

// The wide dark stroke goes first and the rim over its middle, leaving 1.75 of dark line on each
// side. It is drawn last on a tile, where it hides the clipped edge of the quarters.
void cardFrame(cairo_t* cr, double width, double height, Colour rim) {
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, ink::kOutline, 7);
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, rim, 3.5);
}

void groupTile(cairo_t* cr, double width, double height, int row) {
  const DogDesign& design = dogDesign(row);
  {
    // The block ends the clip before the frame is drawn; otherwise the clip would cut away the
    // frame's outer half.
    Saved saved(cr);
    roundedRect(cr, 3, 3, width - 6, height - 6, 16);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
      // k % 2 is the column and k / 2, in whole numbers, the row: k = 2 gives x 0 and y height /
      // 2, the lower-left quarter.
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

// The question mark on a veil, as strong as the veil itself.
void veilMark(cairo_t* cr, double cx, double cy, double strength) {
  TextStyle mark;
  mark.size = 54;
  mark.fill = ink::kWhite.withAlpha(strength);
  mark.weight = 1.2;
  drawText(cr, "?", cx, cy, mark);
}

// A group none of whose forms is found: every quarter veiled as the tile's covers veil the
// forms still missing in a group begun; the book writes the group's name over the band.
void emptyTile(cairo_t* cr, double width, double height) {
  {
    Saved saved(cr);
    roundedRect(cr, 3, 3, width - 6, height - 6, 16);
    cairo_clip(cr);
    for (std::size_t k = 0; k < 4; ++k) {
      const double x = double(k % 2) * width / 2;
      const double y = double(k / 2) * height / 2;
      cairo_rectangle(cr, x, y, width / 2, height / 2);
      // Mixes the veil into the ground and paints the result opaque, as this tile gets no covers
      // from the book.
      fillPath(cr, kMemberGrounds[k].mix(kVeil, kVeilStrength));
      veilMark(cr, x + width / 4, y + height / 4 - 10, kVeilStrength);
    }
    cairo_move_to(cr, width / 2, 0);
    cairo_line_to(cr, width / 2, height);
    cairo_move_to(cr, 0, height / 2);
    cairo_line_to(cr, width, height / 2);
    strokePath(cr, Colour{1, 1, 1, 0.5}, 2);
  }
  // The band lies at a fixed y of 150 to 190 whatever the tile's height, to meet the name the book
  // writes there.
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
  // Leaves 5 pixels at each side for the letters' outline.
  style.maxWidth = width - 10;
  drawText(cr, dogDesign(row).name, width / 2, height / 2, style);
}

// A quarter cover; `member` 1-4 covers the upper-left, upper-right, lower-left and
// lower-right quarter of its tile, so its rounded corner is the tile's own corner there.
void coverPiece(cairo_t* cr, double width, double height, int member) {
  // Odd members are on the left, 1 and 2 on top, so member is the index into the tables plus one.
  const bool left = member % 2 == 1;
  const bool top = member <= 2;
  {
    Saved saved(cr);
    // Only the upper-left shape is described below; the others are its mirror images. For member 2
    // the origin moves to the right edge and x runs leftwards, so a point at 3 lands at width - 3.
    cairo_translate(cr, left ? 0 : width, top ? 0 : height);
    cairo_scale(cr, left ? 1 : -1, top ? 1 : -1);
    // The 3 pixel inset and this radius repeat the tile's rounded rectangle. The two outer sides
    // keep the inset, while the two inner sides reach the picture's edge so that neighbouring
    // covers meet without a gap.
    const double r = 16;
    cairo_move_to(cr, 3, 3 + r);
    cairo_arc(cr, 3 + r, 3 + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_line_to(cr, width, 3);
    cairo_line_to(cr, width, height);
    cairo_line_to(cr, 3, height);
    cairo_close_path(cr);
    fillPath(cr, kVeil);
  }
  // Drawn after the mirroring has been undone, or the question mark would come out reversed.
  veilMark(cr, width / 2, height / 2, 1);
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
  // The title sits 60 right of the middle to make way for the number plate, which spans x 100 to
  // 210.
  drawLettering(cr, design.name, width / 2 + 60, 62, lettering);

  // Card middles are 156 apart and cards 144 wide, which leaves gaps of 12. They run from x 14 to
  // 626, equal margins on a page 640 wide.
  constexpr std::array<double, 4> kCardX{86, 242, 398, 554};
  for (std::size_t k = 0; k < 4; ++k) {
    const double x = kCardX[k];
    roundedRect(cr, x - 72, 126, 144, 196, 18);
    fillOutlined(cr, kMemberGrounds[k], 3, design.accent.darker(0.2));
    if (kMembers[k] == DogKind::Golden) {
      // A cairo clip can only shrink until it is restored, so the rays get their own block;
      // without it the next drawing would be confined to this card.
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
    // The text starts at 126, past the word's plate, and stops 54 short of the page's edge: on a
    // page 640 wide it may reach 586, inside the row's end at 616.
    body.maxWidth = width - 180;
    drawText(cr, description(design, static_cast<int>(k)), 126, y, body, Align::Left);
  }
}

// Over a member's card on the detail page: the same veil as the tile's quarter cover.
void emptyFrame(cairo_t* cr, double width, double height) {
  // The corner radius of 18 is that of the card beneath. The fill is see-through, so the card
  // shows dimly under the veil.
  roundedRect(cr, 3, 3, width - 6, height - 6, 18);
  fillPath(cr, kVeil.withAlpha(kVeilStrength));
  veilMark(cr, width / 2, height / 2 - 6, kVeilStrength);
}

// Centred on its description row (x 24-616, 68 high), the plate covers the whole row.
void lockPlate(cairo_t* cr, double width, double height, const char* hint) {
  roundedRect(cr, 2, 2, width - 4, height - 4, 22);
  // Opaque from top to bottom, so the description beneath cannot be read through the plate.
  fillGradientOutlined(cr, 2, height - 2, Colour::hex(0x6a7590), Colour::hex(0x4a5470), 3);
  drawStripes(cr, width, height, 12, Colour{1, 1, 1, 0.05});
  drawIcon(cr, Icon::Lock, 56, height / 2, 50, ink::kGold);
  TextStyle style;
  style.size = 24;
  style.fill = ink::kWhite;
  style.weight = 0.5;
  // The hint starts at 100, right of the lock, and this width keeps it 30 from the right edge.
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
             // The pattern admits only 1 to 4, the range coverPiece counts in.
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
             // The four lock plates follow the member order: 01 front, 02_a back, 02_b burnt, 03
             // golden. Only the hint differs.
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
