// The resource folders the build wrote: what the game will find at run time.
#include "asset_manifest.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(BuiltResources, EveryManifestFileIsInItsFolder) {
  std::ifstream in(FRYER_ASSET_MANIFEST);
  std::ostringstream text;
  text << in.rdbuf();
  const auto manifest = AssetManifest::parse(text.str(), "manifest.tsv");
  ASSERT_FALSE(manifest.entries.empty());
  for (const auto& entry : manifest.entries) {
    const fs::path file = fs::path(FRYER_RESOURCE_DIR) / entry.relativePath();
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_GT(fs::file_size(file), 0u) << file;
  }
}

TEST(BuiltResources, GameFontRendersJapanese) {
  ASSERT_EQ(TTF_Init(), 0);
  const fs::path font = fs::path(FRYER_RESOURCE_DIR) / "fonts/Gen Jyuu Gothic P.ttf";
  TTF_Font* face = TTF_OpenFont(font.c_str(), 30);
  ASSERT_NE(face, nullptr) << TTF_GetError();
  for (const Uint32 glyph : {U'あ', U'ア', U'壁', U'紙', U'A', U'0'}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, glyph)) << glyph;
  }
  TTF_CloseFont(face);
  TTF_Quit();
}

}  // namespace
