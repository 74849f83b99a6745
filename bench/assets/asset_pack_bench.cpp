// How long the build spends making the asset pack: the whole pack on one, two and all cores
// (the build asks for well under a minute on two), a full-screen wallpaper, the character
// sheet's worth of characters and a tune.
#include "art/picture_catalogue.h"
#include "art/text.h"
#include "asset_manifest.h"
#include "asset_pack.h"
#include "placeholder_painter.h"
#include "sound/sound_bank.h"
#include "sound/tunes.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Slurps the manifest into one string before parsing, since the parser takes text and not a path;
// the second argument is just the name handed along with it.
std::vector<AssetEntry> shippedEntries() {
  std::ifstream in(FRYER_ASSET_MANIFEST);
  std::ostringstream text;
  text << in.rdbuf();
  return AssetManifest::parse(text.str(), "manifest.tsv").entries;
}

void BM_WholePack(benchmark::State& state) {
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  art::setFontFile(FRYER_JAPANESE_FONT);
  const auto entries = shippedEntries();
  const synth::SoundBank sounds;
  // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable array and
  // not a pointer to a literal.
  char pattern[] = "/tmp/assetgen_bench_XXXXXX";
  const fs::path scratch = mkdtemp(pattern);
  {
    // The inner block ends the painter's life before IMG_Quit and TTF_Quit below, so anything it
    // holds from those libraries is released while they are still up.
    PlaceholderPainter painter(FRYER_JAPANESE_FONT);
    for (auto _ : state) {
      // Each round writes into an empty place, so no file left from an earlier round can spare the
      // pack work. On the first round the folder does not exist yet, which remove_all accepts.
      fs::remove_all(scratch / "resources");
      AssetPack pack({scratch / "resources",
                      {},
                      FRYER_JAPANESE_FONT,
                      &art::PictureCatalogue::shipped(),
                      &sounds,
                      static_cast<unsigned>(state.range(0))},
                     painter);
      benchmark::DoNotOptimize(pack.write(entries));
    }
  }
  fs::remove_all(scratch);
  state.counters["files"] = static_cast<double>(entries.size());
  IMG_Quit();
  TTF_Quit();
}
// The argument is the thread count: eight cores give runs of 1, 2 and 8. hardware_concurrency may
// answer 0, hence the floor of 2. Wall time is what counts here, as the main thread's CPU time
// would leave out work done on other threads.
BENCHMARK(BM_WholePack)
    ->Arg(1)
    ->Arg(2)
    ->Arg(static_cast<int>(std::max(2u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_Wallpaper(benchmark::State& state) {
  art::setFontFile(FRYER_JAPANESE_FONT);
  for (auto _ : state) {
    benchmark::DoNotOptimize(art::PictureCatalogue::shipped().paint("wp_16.png", 640, 1136));
  }
}
BENCHMARK(BM_Wallpaper)->Unit(benchmark::kMillisecond);

void BM_EightyEightCharacters(benchmark::State& state) {
  art::setFontFile(FRYER_JAPANESE_FONT);
  const char* kinds[] = {"mae", "ushiro", "koge", "rare"};
  for (auto _ : state) {
    // 22 rows of 4 kinds make the 88 names, from mae_01.png to rare_22.png; the longest, such as
    // ushiro_22.png, takes 14 bytes with its terminator.
    for (int row = 1; row <= 22; ++row) {
      for (const char* kind : kinds) {
        char name[32];
        std::snprintf(name, sizeof name, "%s_%02d.png", kind, row);
        benchmark::DoNotOptimize(art::PictureCatalogue::shipped().paint(name, 98, 140));
      }
    }
  }
}
BENCHMARK(BM_EightyEightCharacters)->Unit(benchmark::kMillisecond);

void BM_FryerTune(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(synth::musicTrack("loop.wav"));
  state.counters["seconds of music"] = synth::musicSeconds("loop.wav");
}
BENCHMARK(BM_FryerTune)->Unit(benchmark::kMillisecond);

}  // namespace
