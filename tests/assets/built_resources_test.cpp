// The resource folders the build wrote: what the game will find at run time.
#include "asset_manifest.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Returns the entries alone; problems found while parsing are not looked at here.
std::vector<AssetEntry> manifestEntries() {
  std::ifstream in(FRYER_ASSET_MANIFEST);
  std::ostringstream text;
  text << in.rdbuf();
  return AssetManifest::parse(text.str(), "manifest.tsv").entries;
}

TEST(BuiltResources, EveryManifestFileIsInItsFolder) {
  const auto entries = manifestEntries();
  // With no entries the loop would pass without having checked a single file.
  ASSERT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    const fs::path file = fs::path(FRYER_RESOURCE_DIR) / entry.relativePath();
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_GT(fs::file_size(file), 0u) << file;
  }
}

// The engine's audio player opens music with Mix_LoadMUS_RW and effects with Mix_LoadWAV,
// both of which must read the pack's format whatever the file's name ends in.
TEST(BuiltResources, EverySoundAndTuneOpensInTheMixer) {
  // The dummy driver lets the mixer open on a machine without a sound card. It has to be chosen
  // before SDL_Init, which picks the driver.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  for (const auto& entry : manifestEntries()) {
    const std::string file = (fs::path(FRYER_RESOURCE_DIR) / entry.relativePath()).string();
    SCOPED_TRACE(file);
    if (entry.kind == AssetEntry::Kind::Music) {
      // The final 1 hands the file handle to the mixer, which closes it, so it is not freed here.
      Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
      EXPECT_NE(music, nullptr) << Mix_GetError();
      // The duration is negative when the mixer cannot tell it, so that case fails as well.
      EXPECT_GT(Mix_MusicDuration(music), 10.0);
      Mix_FreeMusic(music);
    } else if (entry.kind == AssetEntry::Kind::Sound) {
      Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
      // Stops the test on null, because the next line reads through the pointer.
      ASSERT_NE(chunk, nullptr) << Mix_GetError();
      EXPECT_GT(chunk->alen, 0u);
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(BuiltResources, GameFontRendersJapanese) {
  ASSERT_EQ(TTF_Init(), 0);
  const fs::path font = fs::path(FRYER_RESOURCE_DIR) / "fonts/Gen Jyuu Gothic P.ttf";
  TTF_Font* face = TTF_OpenFont(font.c_str(), 30);
  ASSERT_NE(face, nullptr) << TTF_GetError();
  // One or two samples each of hiragana, katakana, kanji, Latin letters and digits, since a font
  // may cover some of these scripts and lack others.
  for (const Uint32 glyph : {U'あ', U'ア', U'壁', U'紙', U'A', U'0'}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, glyph)) << glyph;
  }
  TTF_CloseFont(face);
  TTF_Quit();
}

}  // namespace
