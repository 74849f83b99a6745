/*
 * Paints overview pages for people and returns them as PNG bytes. Each section of the big sheet
 * takes the y where it starts and returns the y where the next one may start, so contactSheet can
 * chain them without knowing their heights. It runs that chain twice, first on a throwaway canvas
 * to learn the total and then on the real one, so a section must come to the same height both
 * times. Screenshots come in through readPng, and those it rejects are dropped before any layout
 * is worked out.
 */
#include "art/contact_sheet.h"

#include "art/canvas.h"
#include "art/dog_design.h"
#include "art/dog_painter.h"
#include "art/lettering.h"
#include "art/picture_catalogue.h"
#include "art/scenery.h"
#include "art/shapes.h"
#include "art/text.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace art {

namespace {

constexpr int kWidth = 1640;
constexpr double kMargin = 40;
constexpr Colour kBrownText = Colour::hex(0x5a3418);

// Gives up one reference when a Surface goes out of scope. A cairo context that still has the
// surface as its source holds a reference of its own.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface readPng(const std::filesystem::path& file) {
  // Cairo hands back a surface object even when the file is missing or broken, so the failure
  // shows in its status and not as a null pointer.
  Surface surface(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

// The format must take exactly one int, and anything past 31 characters is cut off.
// "select_wp%02d.png" with 7 gives "select_wp07.png".
std::string numbered(const char* format, int n) {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

void sectionTitle(cairo_t* cr, double y, const char* text) {
  TextStyle style;
  style.size = 34;
  style.fill = ink::kWhite;
  style.outline = ink::kOrange.darker(0.4);
  style.outlineWidth = 4;
  style.weight = 0.8;
  roundedRect(cr, kMargin, y - 28, 520, 56, 28);
  fillOutlined(cr, ink::kOrange, 3);
  drawText(cr, text, kMargin + 260, y, style);
}

void picture(cairo_t* cr, const char* file, double x, double y, int width, int height,
             double scale = 1) {
  Saved saved(cr);
  // Translating before scaling keeps x and y in sheet units, while width and height are the
  // picture's unscaled size: a wallpaper 204 wide at 0.74 takes about 151.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  PictureCatalogue::shipped().draw(cr, file, width, height);
}

// Characters: a card per design with its four kinds and its name.
double characters(cairo_t* cr, double top) {
  sectionTitle(cr, top + 30, "キャラクター 22種類 × 4");
  constexpr double kCardWidth = 392;
  constexpr double kCardHeight = 190;
  constexpr DogKind kKinds[] = {DogKind::Front, DogKind::Back, DogKind::Burnt, DogKind::Golden};
  for (int row = 1; row <= kDesignCount; ++row) {
    const int index = row - 1;
    // Cards repeat every 394 units but are drawn 386 wide, which leaves the same gap of 8 sideways
    // as between the rows.
    const double x = kMargin + (index % 4) * (kCardWidth + 2);
    const double y = top + 80 + (index / 4) * (kCardHeight + 8);
    const DogDesign& design = dogDesign(row);
    roundedRect(cr, x, y, kCardWidth - 6, kCardHeight, 18);
    fillOutlined(cr, ink::kWhite, 3, design.accent);
    for (int k = 0; k < 4; ++k) {
      Saved saved(cr);
      cairo_translate(cr, x + 2 + k * 96, y + 6);
      cairo_scale(cr, 0.96, 0.96);
      drawDog(cr, design, kKinds[k]);
    }
    TextStyle name;
    name.size = 22;
    name.fill = kBrownText;
    name.weight = 0.6;
    drawText(cr, numbered("No.%02d  ", row) + design.name, x + kCardWidth / 2, y + 168, name);
  }
  // 22 designs at four to a row fill six rows, the last with two cards. The 6 is written out, so
  // more than 24 designs need it raised.
  return top + 80 + 6 * (kCardHeight + 8) + 10;
}

double growth(cairo_t* cr, double top) {
  sectionTitle(cr, top + 30, "揚がっていく様子と首輪");
  const char* files[] = {
      "item_bg.png",     "tane01_normal.png", "tane01_cool.png",     "tane01_special.png",
      "tane02_cya.png",  "tane02_kuro.png",   "tane02_siro.png",     "tane03_cya.png",
      "tane03_kuro.png", "tane03_siro.png",   "kubiwa_aka.png",      "kubiwa_ao.png",
      "kubiwa_gray.png", "kubiwa_midori.png", "kubiwa_murasaki.png", "kubiwa_pink.png"};
  double x = kMargin;
  // Sixteen files at 98 units each come to 1568, which just fits the sheet, so another file needs
  // a narrower step.
  for (const char* file : files) {
    const bool slot = std::string(file) == "item_bg.png";
    picture(cr, file, x, top + 70, 98, slot ? 160 : 140);
    x += 98;
  }
  return top + 250;
}

double screens(cairo_t* cr, double top, const std::vector<std::filesystem::path>& files) {
  std::vector<Surface> shots;
  for (const auto& file : files) {
    if (auto shot = readPng(file)) shots.push_back(std::move(shot));
  }
  if (shots.empty()) return top;
  sectionTitle(cr, top + 30, "ゲーム画面");
  constexpr double kGap = 16;
  // Counting at least four keeps a few shots from growing to fill the row. Four would fit at 0.59
  // and are held to 0.5; five get 299.2 units each, a scale of 0.4675. Shots are taken to be 640
  // wide, while their heights may differ.
  const double count = double(std::max<std::size_t>(shots.size(), 4));
  const double scale = std::min(0.5, (kWidth - 2 * kMargin - (count - 1) * kGap) / count / 640);
  const double step = 640 * scale + kGap;
  double x = kMargin;
  double tallest = 0;
  for (const auto& shot : shots) {
    const double w = cairo_image_surface_get_width(shot.get()) * scale;
    const double h = cairo_image_surface_get_height(shot.get()) * scale;
    tallest = std::max(tallest, h);
    Saved saved(cr);
    roundedRect(cr, x - 4, top + 66, w + 8, h + 8, 10);
    fillPath(cr, ink::kOutline);
    cairo_translate(cr, x, top + 70);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shot.get(), 0, 0);
    cairo_paint(cr);
    x += step;
  }
  return top + 90 + tallest;
}

double wallpapers(cairo_t* cr, double top) {
  sectionTitle(cr, top + 30, "壁紙 20まい");
  for (int i = 1; i <= 20; ++i) {
    const double x = kMargin + ((i - 1) % 10) * 156;
    const double y = top + 70 + ((i - 1) / 10) * 176;
    picture(cr, numbered("select_wp%02d.png", i).c_str(), x, y, 204, 224, 0.74);
  }
  return top + 70 + 2 * 176 + 10;
}

double problems(cairo_t* cr, double top) {
  sectionTitle(cr, top + 30, "ミニゲームのイラスト 47");
  for (int i = 1; i <= 47; ++i) {
    // 21 to a row is what makes the note below true: picture 22 lands right under picture 1, so a
    // changed picture sits below its plain one. The last five go on the third row.
    const double x = kMargin + ((i - 1) % 21) * 74;
    const double y = top + 70 + ((i - 1) / 21) * 78;
    picture(cr, numbered("mondai_%02d.png", i).c_str(), x, y, 112, 112, 0.64);
  }
  TextStyle note;
  note.size = 20;
  note.fill = kBrownText;
  drawText(cr,
           "1段目がふつうのイラスト、2段目がそれぞれ1か所だけちがうイラスト、3段目はペアさがし用",
           kMargin, top + 70 + 3 * 78 + 10, note, Align::Left);
  return top + 70 + 3 * 78 + 40;
}

}  // namespace

std::optional<std::vector<uint8_t>> contactSheet(
    const std::vector<std::filesystem::path>& screenshots) {
  // Laid out once without painting to learn the height, then painted.
  const auto layOut = [&](cairo_t* cr) {
    // The first 170 units stay free for the logo, which is 200 high at a scale of 0.8 and so takes
    // 160.
    double y = 170;
    y = characters(cr, y);
    y = growth(cr, y);
    y = screens(cr, y, screenshots);
    y = wallpapers(cr, y);
    return problems(cr, y) + kMargin;
  };
  double height = 0;
  {
    // The sections do paint here, but nearly all of it falls outside the single pixel; what counts
    // is the y they return.
    Canvas measure(1, 1);
    height = layOut(measure.cr());
  }
  // Drawn at three quarters, which keeps the file small enough for the repository.
  constexpr double kScale = 0.75;
  Canvas canvas(static_cast<int>(kWidth * kScale), static_cast<int>(height * kScale),
                Canvas::Ground::Opaque);
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, kScale, kScale);
  fillSky(cr, kWidth, height, Colour::hex(0xfff3d6), Colour::hex(0xffe2b0));
  drawPolkaDots(cr, kWidth, height, 70, 5, Colour::hex(0xffb347, 0.25));
  picture(cr, "title_logo_01.png", kWidth / 2.0 - 224, 0, 560, 200, 0.8);
  layOut(cr);
  return canvas.png();
}

namespace {

std::string captionOf(const std::filesystem::path& file) {
  std::string words = file.stem().string();
  // The prefix goes only when everything before the first underscore is digits. "main_menu" stays
  // whole and reads "main menu", and "12" without an underscore stays "12".
  const std::size_t numberEnd = words.find('_');
  if (numberEnd != std::string::npos && words.find_first_not_of("0123456789") == numberEnd) {
    words.erase(0, numberEnd + 1);
  }
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

}  // namespace

std::optional<std::vector<uint8_t>> screensSheet(
    const std::vector<std::filesystem::path>& screenshots) {
  std::vector<std::pair<Surface, std::string>> shots;
  for (const auto& file : screenshots) {
    if (auto shot = readPng(file)) shots.emplace_back(std::move(shot), captionOf(file));
  }
  if (shots.empty()) return std::nullopt;
  constexpr int kColumns = 9;
  constexpr double kScale = 0.25;
  constexpr double kShotWidth = 640 * kScale;
  constexpr double kShotHeight = 1136 * kScale;
  constexpr double kGap = 14;
  constexpr double kCaption = 30;
  constexpr double kTop = 84;
  // Rounds up, so ten shots give two rows and a sheet 84 + 2 * 328 + 40 = 780 high.
  const int rows = (int(shots.size()) + kColumns - 1) / kColumns;
  const double width = 2 * kMargin + kColumns * kShotWidth + (kColumns - 1) * kGap;
  const double height = kTop + rows * (kShotHeight + kCaption + kGap) + kMargin;
  Canvas canvas(static_cast<int>(width), static_cast<int>(height), Canvas::Ground::Opaque);
  cairo_t* cr = canvas.cr();
  fillSky(cr, width, height, Colour::hex(0xfff3d6), Colour::hex(0xffe2b0));
  sectionTitle(cr, kTop / 2, "ゲーム画面 ぜんぶ");
  TextStyle caption;
  caption.size = 17;
  caption.fill = kBrownText;
  // Two units less than the distance between columns, so neighbouring captions cannot touch.
  caption.maxWidth = kShotWidth + kGap - 2;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const double x = kMargin + double(i % kColumns) * (kShotWidth + kGap);
    const double y = kTop + double(i / kColumns) * (kShotHeight + kCaption + kGap);
    Saved saved(cr);
    roundedRect(cr, x - 3, y - 3, kShotWidth + 6, kShotHeight + 6, 8);
    fillPath(cr, ink::kOutline);
    drawText(cr, shots[i].second, x + kShotWidth / 2, y + kShotHeight + kCaption / 2 + 2, caption);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_surface(cr, shots[i].first.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the surface has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
  }
  return canvas.png();
}

std::optional<std::vector<uint8_t>> halfSize(const std::filesystem::path& png) {
  Surface shot = readPng(png);
  if (!shot) return std::nullopt;
  // Whole-number division drops the last column or row of an odd size: 641 becomes 320.
  const int width = cairo_image_surface_get_width(shot.get()) / 2;
  const int height = cairo_image_surface_get_height(shot.get()) / 2;
  Canvas canvas(width, height);
  cairo_scale(canvas.cr(), 0.5, 0.5);
  cairo_set_source_surface(canvas.cr(), shot.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas.cr()), CAIRO_FILTER_GOOD);
  cairo_paint(canvas.cr());
  return canvas.png();
}

}  // namespace art
