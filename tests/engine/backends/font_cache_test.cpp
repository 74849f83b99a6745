// Fonts shipped cut down, with their full edition in "full" beside them.
#include "common/font_cache.h"

#include "../services/temp_dir.h"
#include "engine/file_utils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A font without Japanese stands for the cut-down edition, a Japanese one for the full one.
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

class FontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kLatinFont) || !fs::exists(kJapaneseFont)) GTEST_SKIP() << "fonts missing";
    fs::copy_file(kLatinFont, cut);
  }
  void TearDown() override { FileUtils::instance().setOnDemandSource(nullptr); }

  void shipFullEdition() {
    fs::create_directories(dir.path() / "full");
    fs::copy_file(kJapaneseFont, full);
  }

  testing::TempDir dir;
  std::string cut = dir.file("game.ttf");
  std::string full = dir.file("full/game.ttf");
  FontCache fonts;
};

TEST_F(FontCacheTest, ATextTheCutFontCannotDrawIsDrawnWithTheFullEdition) {
  shipFullEdition();
  TTF_Font* cutFont = fonts.font(cut, 20);
  ASSERT_NE(cutFont, nullptr);
  EXPECT_EQ(fonts.font(cut, 20, "LEVEL 12\n"), cutFont);
  TTF_Font* forJapanese = fonts.font(cut, 20, "LEVEL 壁紙");
  ASSERT_NE(forJapanese, cutFont);
  EXPECT_TRUE(TTF_GlyphIsProvided32(forJapanese, U'壁'));
}

TEST_F(FontCacheTest, WithoutAFullEditionTheFontItselfIsUsed) {
  TTF_Font* cutFont = fonts.font(cut, 20);
  EXPECT_EQ(fonts.font(cut, 20, "壁紙"), cutFont);
}

// The browser fetches the full edition's folder only when a text asks for it, and only once.
TEST_F(FontCacheTest, TheFullEditionIsAskedForOnlyWhenATextNeedsIt) {
  int asked = 0;
  FileUtils::instance().setOnDemandSource([&](const std::string& name) {
    ++asked;
    EXPECT_EQ(name, full);
    shipFullEdition();
    return true;
  });
  fonts.font(cut, 20, "A");
  EXPECT_EQ(asked, 0);
  TTF_Font* forJapanese = fonts.font(cut, 24, "あ");
  fonts.font(cut, 30, "い");
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(TTF_GlyphIsProvided32(forJapanese, U'あ'));
}

// The browser's full edition may still be on its way when a text first needs it.
TEST_F(FontCacheTest, AFullEditionThatComesLaterIsUsedByTheNextTextThatNeedsIt) {
  TTF_Font* cutFont = fonts.font(cut, 20);
  EXPECT_EQ(fonts.font(cut, 20, "壁紙"), cutFont);
  shipFullEdition();
  TTF_Font* later = fonts.font(cut, 20, "壁紙");
  ASSERT_NE(later, cutFont);
  EXPECT_TRUE(TTF_GlyphIsProvided32(later, U'壁'));
}

}  // namespace
}  // namespace engine
