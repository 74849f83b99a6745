/*
 * Decodes generated tones and placeholder pictures with SDL to check their format, size and
 * see-through fill, then writes whole packs into a scratch folder and compares the files byte by
 * byte. The fixture starts SDL_ttf and SDL_image once for the suite and gives each test a
 * temporary folder of its own. Its `writePack` builds a new painter and pack on each call, so two
 * calls share no pack object, only the folders on disk. Tests that need other pack options build
 * the pack themselves.
 */
#include "art/picture_catalogue.h"
#include "art/text.h"
#include "asset_pack.h"
#include "placeholder_painter.h"
#include "sound/sound_bank.h"
#include "tone_wav.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

// A `unique_ptr` doesn't call its deleter for null, so a failed decode is simply an empty
// `Surface` that a test can check.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The final 1 has SDL_image close the stream, on failure too. The stream only points into `bytes`,
// which must live through the call; the decoded surface has its own pixels.
Surface decodePng(const std::vector<uint8_t>& bytes) {
  return Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

uint8_t alphaAt(SDL_Surface* surface, int x, int y) {
  Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  // RGBA32 puts the bytes in the order R, G, B, A on every machine, so alpha is byte 3 of the
  // pixel. Rows are stepped by `pitch`, since SDL may pad them beyond 4 * width.
  const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  return pixel[3];
}

// A file that cannot be opened gives an empty vector, not an error; the pack test therefore checks
// that its files exist before it compares their contents.
std::vector<uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The sounds the audio player will get: decoded by SDL as PCM WAV whatever the name ends in.
TEST(ToneWav, IsPcmWavThatSdlDecodesAndDiffersByName) {
  struct Case {
    std::vector<uint8_t> bytes;
    double seconds;
  };
  const Case cases[] = {{tone_wav::effect("get.mp3"), 0.26}, {tone_wav::music("loop.wav"), 2.0}};
  for (const auto& c : cases) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // SDL allocates `samples` here, and they stay allocated until `SDL_FreeWAV` at the end of the
    // loop body.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())),
                             1, &spec, &samples, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, tone_wav::kSampleRate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // `length` counts bytes, and a mono 16-bit sample takes two, so `length / 2.0` is the number
    // of samples. A tone of 2.0 seconds thus has 4 * `freq` bytes.
    EXPECT_NEAR(length / 2.0 / spec.freq, c.seconds, 0.01);
    const auto* pcm = reinterpret_cast<const int16_t*>(samples);
    int loudest = 0;
    // Negative peaks count as much as positive ones; widened to int, even -32768 has a magnitude
    // that fits.
    for (Uint32 i = 0; i < length / 2; ++i) loudest = std::max(loudest, std::abs(int(pcm[i])));
    EXPECT_GT(loudest, 5000) << "the tone is audible";
    SDL_FreeWAV(samples);
  }
  EXPECT_NE(tone_wav::effect("click.wav"), tone_wav::effect("click2.wav"));
  EXPECT_NE(tone_wav::music("title.wav"), tone_wav::music("loop.wav"));
  // The same name must give the same bytes, since the pack tests compare written files with a tone
  // made afresh.
  EXPECT_EQ(tone_wav::effect("in.wav"), tone_wav::effect("in.wav"));
}

class PlaceholderTest : public ::testing::Test {
 protected:
  // Both libraries are started once, because every test of the fixture paints or decodes with
  // them; they are shut down in the reverse order.
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0);
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    TTF_Quit();
  }

  void SetUp() override {
    // `mkdtemp` overwrites the six X's in place, so this must be a writable array and not a
    // pointer to a literal. Afterwards it holds the name of the new folder.
    char pattern[] = "/tmp/assetgen_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch = pattern;
  }
  void TearDown() override { fs::remove_all(scratch); }

  // The font serves twice: the painter letters names with it, and the pack copies it out for Font
  // entries. The `art` folder does not exist unless the test creates it.
  AssetPack::Report writePack(const std::vector<AssetEntry>& entries, const fs::path& out) {
    PlaceholderPainter painter(FRYER_JAPANESE_FONT);
    AssetPack pack({out, scratch / "art", FRYER_JAPANESE_FONT}, painter);
    return pack.write(entries);
  }

  fs::path scratch;
};

TEST_F(PlaceholderTest, PicturesHaveTheirSizeAndOnlyOverlaysAreSeeThrough) {
  PlaceholderPainter painter(FRYER_JAPANESE_FONT);
  struct Case {
    AssetEntry entry;
    bool seeThrough;
  };
  const Case cases[] = {
      {{"game_back.png", "S-300 Main", 640, 864, AssetEntry::Kind::Picture, 1}, false},
      {{"mae_01.png", "S-300 Main", 98, 140, AssetEntry::Kind::Overlay, 2}, true},
      {{"slash.png", "S-300 Main", 16, 24, AssetEntry::Kind::Overlay, 3}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.file);
    std::string error;
    const auto png = painter.paint(c.entry, error);
    ASSERT_TRUE(png) << error;
    const Surface picture = decodePng(*png);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, c.entry.width);
    EXPECT_EQ(picture->h, c.entry.height);
    // Just inside the border, away from the name, the fill shows through (or not).
    EXPECT_EQ(alphaAt(picture.get(), 0, 0), 255) << "the border is solid";
    // One comparison covers both kinds: an overlay needs an alpha below 255 here, a picture
    // exactly 255.
    EXPECT_EQ(alphaAt(picture.get(), 3, 3) < 255, c.seeThrough);
  }
}

TEST_F(PlaceholderTest, NameIsWrittenOnThePictureAndColourFollowsTheFolder) {
  PlaceholderPainter painter(FRYER_JAPANESE_FONT);
  std::string error;
  // The predicate gets a pointer to the four bytes R, G, B, A of each pixel.
  const auto count = [](SDL_Surface* surface, auto predicate) {
    Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    int matching = 0;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) matching += predicate(row + 4 * x) ? 1 : 0;
    }
    return matching;
  };
  // Both pictures share the file name and the size and differ only in the folder, so a different
  // fill colour can only come from the folder.
  const auto title = decodePng(*painter.paint(
      {"shop_on.png", "S-100 Title", 200, 100, AssetEntry::Kind::Picture, 1}, error));
  const auto alert = decodePng(
      *painter.paint({"shop_on.png", "alert", 200, 100, AssetEntry::Kind::Picture, 1}, error));
  // Dark means that all three channels are below 60. More than 200 such pixels are wanted out of
  // 200 * 100 = 20000, that is over 1%.
  const auto dark = [](const uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; };
  EXPECT_GT(count(title.get(), dark), 200) << "the name's letters";
  const auto centreOf = [](SDL_Surface* s) {
    Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    // Takes the pixel at (4, 4), near the top left corner, and leaves its alpha out of the
    // comparison.
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 4 * rgba->pitch + 4 * 4;
    return std::vector<uint8_t>(p, p + 3);
  };
  EXPECT_NE(centreOf(title.get()), centreOf(alert.get()));
}

TEST_F(PlaceholderTest, PackWritesEachKindIntoItsFolderAndRewritesNothingUnchanged) {
  // One entry of each kind. With the folder "." the file's own path counts from the output root,
  // so the second one lands in `set_up/setup.png`.
  const std::vector<AssetEntry> entries{
      {"close_on.png", "misc", 88, 88, AssetEntry::Kind::Picture, 1},
      {"set_up/setup.png", ".", 300, 60, AssetEntry::Kind::Overlay, 2},
      {"get.mp3", "sound", 0, 0, AssetEntry::Kind::Sound, 3},
      {"loop.wav", "sound", 0, 0, AssetEntry::Kind::Music, 4},
      {"Gen Jyuu Gothic P.ttf", "fonts", 0, 0, AssetEntry::Kind::Font, 5},
  };
  const fs::path out = scratch / "resources";
  const auto first = writePack(entries, out);
  EXPECT_TRUE(first.problems.empty());
  EXPECT_EQ(first.written, 5);
  for (const char* path : {"misc/close_on.png", "set_up/setup.png", "sound/get.mp3",
                           "sound/loop.wav", "fonts/Gen Jyuu Gothic P.ttf"}) {
    EXPECT_TRUE(fs::is_regular_file(out / path)) << path;
  }
  EXPECT_EQ(readBytes(out / "sound/get.mp3"), tone_wav::effect("get.mp3"));
  EXPECT_EQ(readBytes(out / "fonts/Gen Jyuu Gothic P.ttf"), readBytes(FRYER_JAPANESE_FONT));

  // The counts alone are the pack's own word; the unchanged modification time shows that the file
  // was really left alone.
  const auto before = fs::last_write_time(out / "misc/close_on.png");
  const auto again = writePack(entries, out);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.unchanged, 5);
  EXPECT_EQ(fs::last_write_time(out / "misc/close_on.png"), before);

  // The same manifest gives the same bytes in a fresh folder.
  writePack(entries, scratch / "other");
  for (const auto& entry : entries) {
    EXPECT_EQ(readBytes(out / entry.relativePath()),
              readBytes(scratch / "other" / entry.relativePath()))
        << entry.file;
  }
}

TEST_F(PlaceholderTest, ArtFileOfTheSameNameReplacesThePlaceholder) {
  // An `ofstream` does not create folders, so both `art` and `art/set_up` must exist before the
  // files are written.
  fs::create_directories(scratch / "art/set_up");
  // Made from another name and as music, so these bytes cannot be mistaken for the placeholder
  // effect of `click.wav`.
  const std::vector<uint8_t> realSound = tone_wav::music("a real recording");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the pack reads it.
  std::ofstream(scratch / "art/click.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(realSound.data()),
             static_cast<std::streamsize>(realSound.size()));
  // A real picture of another size is used as it is, with a note.
  PlaceholderPainter painter(FRYER_JAPANESE_FONT);
  std::string error;
  // Painted at 30x20 while the entry below asks for 300x60, to bring about the size note.
  const auto art = *painter.paint({"x", "misc", 30, 20, AssetEntry::Kind::Picture, 1}, error);
  std::ofstream(scratch / "art/set_up/setup.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(art.data()), static_cast<std::streamsize>(art.size()));

  const fs::path out = scratch / "resources";
  const auto report = writePack({{"click.wav", "sound", 0, 0, AssetEntry::Kind::Sound, 1},
                                 {"set_up/setup.png", ".", 300, 60, AssetEntry::Kind::Overlay, 2},
                                 {"click2.wav", "sound", 0, 0, AssetEntry::Kind::Sound, 3}},
                                out);
  EXPECT_TRUE(report.problems.empty());
  // `click.wav` and `set_up/setup.png` come from the art folder, found by file name without the
  // entry's folder. `click2.wav` has no art file and gets its tone.
  EXPECT_EQ(report.fromArt, 2);
  EXPECT_EQ(readBytes(out / "sound/click.wav"), realSound);
  EXPECT_EQ(readBytes(out / "set_up/setup.png"), art);
  EXPECT_EQ(readBytes(out / "sound/click2.wav"), tone_wav::effect("click2.wav"));
  ASSERT_EQ(report.notes.size(), 1u);
  EXPECT_NE(report.notes[0].find("30x20, the manifest says 300x60"), std::string::npos);
}

// A line added to the manifest before its drawing exists still gives the game a file, and the
// build says which one is still a placeholder.
TEST_F(PlaceholderTest, WhatTheGeneratorCannotMakeYetIsAPlaceholderWithANote) {
  art::setFontFile(FRYER_JAPANESE_FONT);
  const synth::SoundBank sounds;
  PlaceholderPainter painter(FRYER_JAPANESE_FONT);
  // Unlike `writePack`, this hands the pack a picture catalogue and a sound bank, so it can draw
  // real assets and falls back on placeholders for names they do not know.
  AssetPack pack({scratch / "resources", scratch / "art", FRYER_JAPANESE_FONT,
                  &art::PictureCatalogue::shipped(), &sounds, 2},
                 painter);
  const auto report =
      pack.write({{"mae_01.png", "S-300 Main", 98, 140, AssetEntry::Kind::Overlay, 1},
                  {"brand_new.png", "misc", 40, 30, AssetEntry::Kind::Picture, 2},
                  {"click.wav", "sound", 0, 0, AssetEntry::Kind::Sound, 3},
                  {"new_jingle.wav", "sound", 0, 0, AssetEntry::Kind::Sound, 4}});
  EXPECT_TRUE(report.problems.empty());
  // Placeholders count as written too: 2 made and 2 placeholders give 4. The notes follow the
  // order of the entries.
  EXPECT_EQ(report.written, 4);
  EXPECT_EQ(report.drawn, 2);
  EXPECT_EQ(report.placeholders, 2);
  ASSERT_EQ(report.notes.size(), 2u);
  EXPECT_EQ(report.notes[0], "brand_new.png: nothing makes it yet; a placeholder is written");
  EXPECT_EQ(report.notes[1], "new_jingle.wav: nothing makes it yet; a placeholder is written");
  EXPECT_EQ(readBytes(scratch / "resources/sound/new_jingle.wav"),
            tone_wav::effect("new_jingle.wav"));
}

TEST_F(PlaceholderTest, MissingFontIsAProblemNotAnEmptyFile) {
  PlaceholderPainter painter(FRYER_JAPANESE_FONT);
  // The painter has a working font and only the pack's font path is missing, so the problem must
  // come from copying the font.
  AssetPack pack({scratch / "resources", {}, scratch / "no-such-font.ttf"}, painter);
  const auto report =
      pack.write({{"Gen Jyuu Gothic P.ttf", "fonts", 0, 0, AssetEntry::Kind::Font, 1}});
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("cannot be read"), std::string::npos);
  EXPECT_FALSE(fs::exists(scratch / "resources/fonts/Gen Jyuu Gothic P.ttf"));
}

}  // namespace
