// The pictures the generator draws for the shipped manifest: all of them, at their sizes,
// the same on every run, and fair for the mini-games that compare them.
#include "art/picture_catalogue.h"
#include "art/problem_pictures.h"
#include "art/text.h"
#include "asset_manifest.h"
#include "rgba_picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Sounds and music are dropped, leaving only the entries that the picture catalogue is asked to
// paint.
std::vector<AssetEntry> shippedPictures() {
  std::ifstream in(FRYER_ASSET_MANIFEST);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<AssetEntry> pictures;
  for (auto& entry : AssetManifest::parse(text.str(), "manifest.tsv").entries) {
    if (entry.isPicture()) pictures.push_back(std::move(entry));
  }
  return pictures;
}

std::string numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

// Paints the whole manifest once for the suite and keeps the PNG bytes in static maps, so the
// tests compare pictures without painting them all again. Decoding waits until a test first asks
// for a picture.
class GeneratedPictures : public ::testing::Test {
 protected:
  // Every shipped picture drawn once, on several threads at a time as the build does.
  static void SetUpTestSuite() {
    IMG_Init(IMG_INIT_PNG);
    // The font is set before any thread starts to paint.
    art::setFontFile(FRYER_JAPANESE_FONT);
    const auto entries = shippedPictures();
    std::atomic<std::size_t> next{0};
    std::mutex guard;
    const auto work = [&] {
      // The atomic counter gives each index to exactly one thread. Painting runs outside the lock,
      // which covers only the writes to the two maps.
      for (std::size_t i = next++; i < entries.size(); i = next++) {
        const AssetEntry& entry = entries[i];
        auto png = art::PictureCatalogue::shipped().paint(entry.file, entry.width, entry.height);
        std::lock_guard lock(guard);
        // A picture that could not be painted still gets its entry below, and the missing bytes
        // are what the first test reports as "no drawing".
        if (png) bytes_[entry.file] = std::move(*png);
        entries_[entry.file] = entry;
      }
    };
    // Declared last so that it is destroyed first: the threads are joined while the counter, the
    // mutex and the entries they use still exist.
    std::vector<std::jthread> workers;
    for (int i = 0; i < 3; ++i) workers.emplace_back(work);
    // This thread paints too, making four at work.
    work();
  }
  static void TearDownTestSuite() { IMG_Quit(); }

  // Decodes a file once and caches it. Map references stay valid when more pictures are added, so
  // two results can be compared in one expression. The cache has no lock, so call this from the
  // test's own thread only. A file without bytes makes at() throw.
  static const RgbaPicture& picture(const std::string& file) {
    auto found = decoded_.find(file);
    if (found == decoded_.end()) {
      auto decoded = RgbaPicture::fromPng(bytes_.at(file));
      // Bytes that do not decode are cached as a default-made picture.
      found = decoded_.emplace(file, decoded.value_or(RgbaPicture{})).first;
    }
    return found->second;
  }

  static inline std::map<std::string, std::vector<uint8_t>> bytes_;
  static inline std::map<std::string, AssetEntry> entries_;
  static inline std::map<std::string, RgbaPicture> decoded_;
};

TEST_F(GeneratedPictures, EveryListedPictureIsDrawnAtItsSizeWithSomethingOnIt) {
  // Screens, pages and wallpapers fill their whole picture: a saved wallpaper or a screen's
  // background must not show anything through.
  const std::regex fullBleed(
      R"((wp_\d\d|pr_\d\d|help_\d\d|TVK_default_png_iPhone5|title_back_01|game_back|bg_telop|banner)\.png)");
  // An empty map would let the loop below pass without checking anything.
  ASSERT_FALSE(entries_.empty());
  for (const auto& [file, entry] : entries_) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(bytes_.contains(file)) << "no drawing";
    const RgbaPicture& drawn = picture(file);
    EXPECT_EQ(drawn.width, entry.width);
    EXPECT_EQ(drawn.height, entry.height);
    EXPECT_GT(drawn.coverage(), 0.02) << "next to nothing is drawn";
    // The whole name has to match, so a name that merely contains one of these is not held to the
    // rule.
    if (std::regex_match(file, fullBleed)) {
      EXPECT_TRUE(drawn.opaque());
    }
  }
}

// Paints each sample twice more, on a new thread and on this one, and compares both byte for byte
// with what the suite's set-up made.
TEST_F(GeneratedPictures, DrawingIsTheSameOnEveryRunAndThread) {
  const char* files[] = {"help_01.png", "alert_button_06_01_off.png", "pr_05.png", "wp_12.png"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const AssetEntry& entry = entries_.at(file);
    std::optional<std::vector<uint8_t>> elsewhere;
    // Joining at once means the result is complete before it is read below.
    std::jthread([&] {
      elsewhere = art::PictureCatalogue::shipped().paint(file, entry.width, entry.height);
    }).join();
    EXPECT_EQ(art::PictureCatalogue::shipped().paint(file, entry.width, entry.height),
              bytes_.at(file));
    // An empty optional never equals a vector, so a failed painting fails here too.
    EXPECT_EQ(elsewhere, bytes_.at(file));
  }
}

// Spot-the-difference: the odd picture of problem p is p + 21 and must be found by eye, so it
// differs, but in one part only.
TEST_F(GeneratedPictures, EachOddPictureDiffersFromItsCommonOneInOneSmallPart) {
  for (int problem = 1; problem <= art::kProblemCount; ++problem) {
    const std::string common = numbered("mondai_%02d.png", problem);
    const std::string odd = numbered("mondai_%02d.png", problem + art::kProblemCount);
    SCOPED_TRACE(common + " / " + odd + ": " + std::string(art::problemDifference(problem + 21)));
    const double difference = picture(common).differenceFrom(picture(odd));
    EXPECT_GT(difference, 0.01) << "too small to see";
    EXPECT_LT(difference, 0.2) << "more than a detail";
    // The description is looked up by the odd picture's number, not by the problem's.
    EXPECT_FALSE(art::problemDifference(problem + art::kProblemCount).empty());
  }
}

// Pairs: a board of group g deals pictures 12g + 1 ... 12g + 12 (group 0: 1-12), every one
// twice; two different pictures of a board must never be mistaken for twins.
TEST_F(GeneratedPictures, PicturesOfOnePairsBoardAreAllTellApart) {
  for (int group = 0; group < 4; ++group) {
    // Group 0 covers 1 to 12, group 1 covers 12 to 23, group 2 covers 24 to 35 and group 3 covers
    // 36 to 47, so picture 12 is in two groups.
    const int first = group == 0 ? 1 : 12 * group;
    const int last = group == 0 ? 12 : 12 * group + 11;
    for (int a = first; a <= last; ++a) {
      // Starting after a compares each pair once, 66 pairs in a group of twelve.
      for (int b = a + 1; b <= last; ++b) {
        SCOPED_TRACE(numbered("group %d: ", group) + numbered("%d", a) + numbered(" and %d", b));
        EXPECT_GT(picture(numbered("mondai_%02d.png", a))
                      .differenceFrom(picture(numbered("mondai_%02d.png", b))),
                  0.15);
      }
    }
  }
}

// Designs are compared with each other by their "mae" pictures alone, 231 pairs for 22 rows; the
// other three kinds are compared only with the "mae" picture of their own row.
TEST_F(GeneratedPictures, EveryDesignAndKindOfCharacterLooksItsOwn) {
  const char* kinds[] = {"mae", "ushiro", "koge", "rare"};
  for (int row = 1; row <= 22; ++row) {
    for (int other = row + 1; other <= 22; ++other) {
      SCOPED_TRACE(numbered("rows %d", row) + numbered(" and %d", other));
      EXPECT_GT(picture(numbered("mae_%02d.png", row))
                    .differenceFrom(picture(numbered("mae_%02d.png", other))),
                0.03);
    }
    // Starts at 1 because kinds[0] is the picture the others are compared with.
    for (int k = 1; k < 4; ++k) {
      SCOPED_TRACE(numbered("row %d ", row) + kinds[k]);
      EXPECT_GT(picture(numbered("mae_%02d.png", row))
                    .differenceFrom(picture(std::string(kinds[k]) + numbered("_%02d.png", row))),
                0.03);
    }
  }
}

TEST_F(GeneratedPictures, EveryButtonLooksDifferentWhilePressed) {
  int buttons = 0;
  for (const auto& [file, entry] : entries_) {
    const auto off = file.rfind("_off.png");
    // The suffix is 8 characters long and must end the name: in "shopbtn_01_off.png" it starts at
    // 10, and 10 + 8 is the full length of 18.
    if (off == std::string::npos || off + 8 != file.size()) continue;
    const std::string pressed = file.substr(0, off) + "_on.png";
    // A picture with no pressed partner is passed over, so the count at the end is what shows that
    // enough pairs were really compared.
    if (!entries_.contains(pressed)) continue;
    SCOPED_TRACE(file);
    ++buttons;
    EXPECT_GT(picture(file).differenceFrom(picture(pressed)), 0.02);
  }
  EXPECT_GT(buttons, 40);
}

// The settings menu's six rows stand over the board's paper, from y 280 to 810 and x 80 to
// 560 on the screen; a picture on the board there would show half hidden behind a row.
TEST_F(GeneratedPictures, TheSettingsMenusRowsHideNothingOfTheBoard) {
  const RgbaPicture& board = picture("setup_back.png");
  // The board stands with its bottom middle at (320, 200), one pixel a point.
  const int top = 200 + board.height;
  int dark = 0;
  for (int y = top - 810; y < top - 280; ++y) {
    for (int x = 80; x < 560; ++x) {
      const uint8_t* pixel = &board.pixels[static_cast<std::size_t>(4 * (y * board.width + x))];
      if (pixel[3] > 128 && pixel[0] < 120 && pixel[1] < 120 && pixel[2] < 120) ++dark;
    }
  }
  EXPECT_EQ(dark, 0) << "pixels of ink under the rows";
}

// The mini-games' timer plate is centred at x 76 on the screen, so the picture's first
// columns lie off its left edge: a plate drawn there would be cut.
TEST_F(GeneratedPictures, TheTimerPlateShowsWholeAtTheScreensLeftEdge) {
  const RgbaPicture& plate = picture("time.png");
  const int offScreen = plate.width / 2 - 76;
  int drawn = 0;
  for (int y = 0; y < plate.height; ++y) {
    for (int x = 0; x < offScreen; ++x) drawn += plate.alpha(x, y) > 0 ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0) << "pixels of the plate off the screen";
}

// The count and the total stand stacked in the header's disc at the bar's left, and two
// digits of 46 points reach from 26 points left to 26 right of its middle, and from 40 above
// to 44 below: the disc's face must be clear from its middle out to every corner of that box,
// its ring and rim outside it.
TEST_F(GeneratedPictures, TheGalleryHeadersDiscHoldsItsTwoNumbers) {
  struct Reach {
    int dx, dy;
  };
  constexpr Reach kCorners[] = {{-26, -40}, {26, -40}, {-26, 44}, {26, 44}};
  constexpr int kSteps = 64;
  for (const char* name : {"zukan_bar.png", "wallpaper_bar.png"}) {
    const RgbaPicture& bar = picture(name);
    const double middleX = 52;
    const double middleY = bar.height / 2.0;
    int offTheFace = 0;
    for (const Reach& corner : kCorners) {
      for (int step = 0; step <= kSteps; ++step) {
        const int x = static_cast<int>(std::lround(middleX + corner.dx * step / double(kSteps)));
        const int y = static_cast<int>(std::lround(middleY + corner.dy * step / double(kSteps)));
        const uint8_t* pixel = &bar.pixels[static_cast<std::size_t>(4 * (y * bar.width + x))];
        if (pixel[0] < 230 || pixel[1] < 230 || pixel[2] < 230) ++offTheFace;
      }
    }
    EXPECT_EQ(offTheFace, 0) << name << ": the numbers would cross the disc's ring or rim";
  }
}

}  // namespace
