// assetgen: writes the game's resource folders from assets/manifest.tsv: its own drawings and
// sounds, art files where there are some, placeholders for the rest. It also makes the
// documentation's contact sheet and half-size screenshots.
#include "art/app_icons.h"
#include "art/contact_sheet.h"
#include "art/picture_catalogue.h"
#include "art/text.h"
#include "asset_manifest.h"
#include "asset_pack.h"
#include "placeholder_painter.h"
#include "sound/sound_bank.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Each line is one mode. main tests for the sheet, half-size and icon modes first and treats the
// manifest build as the last case, so this text is printed only when no mode has the options it
// needs.
constexpr const char* kUsage =
    "usage: assetgen --manifest FILE --out DIR --font FILE [--art DIR] [--stamp FILE]\n"
    "       assetgen --font FILE --sheet OUT.png [--screens A.png,B.png,...]\n"
    "       assetgen --font FILE --screens-sheet OUT.png --screens A.png,B.png,...\n"
    "       assetgen --half IN.png --to OUT.png\n"
    "       assetgen --app-icons DIR [--stamp FILE]\n";

// Reads the arguments as name and value pairs, a repeated name keeping its last value. The bound i
// + 1 < argc drops a trailing name without a value: with argc 4, only argv[1] and argv[2] are
// stored. main detects that case by argc being even, since the program name plus whole pairs makes
// it odd.
std::map<std::string, std::string> readOptions(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  return options;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns 1 so that callers can report and leave in one statement; wrong usage exits with 2
// instead.
int fail(const std::vector<std::string>& problems) {
  for (const auto& problem : problems) std::cerr << "assetgen: " << problem << "\n";
  return 1;
}

std::vector<fs::path> splitCommas(const std::string& list) {
  std::vector<fs::path> paths;
  std::istringstream items(list);
  std::string item;
  while (std::getline(items, item, ',')) {
    // Empty items are skipped, so "a.png,,b.png" gives two paths and an empty list gives none.
    if (!item.empty()) paths.emplace_back(item);
  }
  return paths;
}

int writeFile(const fs::path& file, const std::optional<std::vector<uint8_t>>& bytes) {
  // Checked before the file is opened, because opening truncates it: when nothing could be made,
  // an existing file keeps its content.
  if (!bytes) return fail({file.string() + ": cannot be made"});
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  // The stream buffers, so a write error may only show once flushed. A failed open is caught here
  // too, as the stream stays in its failed state.
  if (!out.flush()) return fail({file.string() + ": cannot be written"});
  return 0;
}

int writeAppIcons(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  for (const art::AppIcon& icon : art::appIcons()) {
    // Stops at the first icon that fails; those already written stay.
    if (writeFile(folder / icon.fileName, art::drawAppIcon(icon)) != 0) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = readOptions(argc, argv);
  if (argc % 2 == 1 && options.contains("--sheet") && options.contains("--font")) {
    art::setFontFile(options["--font"]);
    // Without --screens, operator[] yields an empty string and therefore an empty list of
    // screenshots.
    return writeFile(options["--sheet"], art::contactSheet(splitCommas(options["--screens"])));
  }
  if (argc % 2 == 1 && options.contains("--screens-sheet") && options.contains("--font")) {
    art::setFontFile(options["--font"]);
    return writeFile(options["--screens-sheet"],
                     art::screensSheet(splitCommas(options["--screens"])));
  }
  if (argc % 2 == 1 && options.contains("--half") && options.contains("--to")) {
    return writeFile(options["--to"], art::halfSize(options["--half"]));
  }
  if (argc % 2 == 1 && options.contains("--app-icons")) {
    const int result = writeAppIcons(options["--app-icons"]);
    // Stamped only on success, so a build rule that watches the stamp sees a failed run as
    // unfinished.
    if (result == 0 && options.contains("--stamp")) std::ofstream(options["--stamp"]) << "icons\n";
    return result;
  }
  if (argc % 2 == 0 || !options.contains("--manifest") || !options.contains("--out") ||
      !options.contains("--font")) {
    std::cerr << kUsage;
    return 2;
  }
  const fs::path manifestFile = options["--manifest"];
  if (!fs::is_regular_file(manifestFile)) return fail({manifestFile.string() + ": not found"});
  const auto manifest = AssetManifest::parse(readText(manifestFile), manifestFile.string());
  // Any manifest problem ends the run before a single output is written.
  if (!manifest.problems.empty()) return fail(manifest.problems);

  // IMG_Init returns the set of formats that are ready, so the PNG bit is tested rather than
  // comparing with zero.
  if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    return fail({std::string("SDL cannot start: ") + SDL_GetError()});
  }
  // Declared outside the block because it is read after the painter and pack are gone.
  AssetPack::Report report;
  {
    // The painter holds TTF_Font pointers, so the block ends its life before TTF_Quit. It and the
    // sound bank are declared ahead of the pack, which only refers to them.
    PlaceholderPainter painter(options["--font"]);
    art::setFontFile(options["--font"]);
    const synth::SoundBank sounds;
    AssetPack pack(
        {options["--out"], options["--art"], options["--font"], &art::PictureCatalogue::shipped(),
         &sounds, std::thread::hardware_concurrency()},
        painter);
    report = pack.write(manifest.entries);
  }
  IMG_Quit();
  TTF_Quit();

  // Notes are printed even when problems follow, and do not change the exit code.
  for (const auto& note : report.notes) std::cerr << "assetgen: note: " << note << "\n";
  if (!report.problems.empty()) return fail(report.problems);
  std::cout << "assetgen: " << manifest.entries.size() << " files in " << options["--out"] << " ("
            << report.written << " written, " << report.unchanged << " unchanged; " << report.drawn
            << " drawn, " << report.fromArt << " from art, " << report.placeholders
            << " placeholders)\n";
  if (options.contains("--stamp"))
    std::ofstream(options["--stamp"]) << manifest.entries.size() << "\n";
  return 0;
}
