/*
 * Finds the bytes for each manifest entry and writes those that differ from what is on disk.
 * write() first has the picture and sound generators run across several threads, then goes through
 * the entries in order on the calling thread, where contentOf() chooses the source: an art file,
 * then generated content, then the font source or a placeholder. The two passes are matched by
 * index, so drawn[i] belongs to entries[i]. The report is filled only in the second pass and needs
 * no lock.
 */
#include "asset_pack.h"

#include "art/picture_catalogue.h"
#include "placeholder_painter.h"
#include "sound/sound_bank.h"
#include "tone_wav.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Empty optional means the file could not be opened; an existing file of zero bytes gives an empty
// vector instead.
std::optional<std::vector<uint8_t>> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Written beside the target and renamed over it, so a stopped build leaves no broken file.
bool writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code code;
  fs::create_directories(file.parent_path(), code);
  if (code) {
    error = code.message();
    return false;
  }
  auto temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors that buffering would hide, and a failed open also ends up
    // here. The enclosing block closes the stream before the rename.
    if (!out.flush()) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  fs::rename(temporary, file, code);
  if (code) error = code.message();
  return !code;
}

}  // namespace

AssetPack::AssetPack(Options options, PlaceholderPainter& painter)
    : options_(std::move(options)), painter_(painter) {}

// The empty check matters: an empty folder joined with the name would look in the working
// directory. Art is found by the entry's file alone, without its resource folder.
bool AssetPack::hasArtFile(const AssetEntry& entry) const {
  return !options_.artFolder.empty() && fs::is_regular_file(options_.artFolder / entry.file);
}

// Runs on several threads at once, so the picture and sound generators must cope with concurrent
// calls. Entries with an art file are skipped, since contentOf() would prefer the art anyway.
std::optional<std::vector<uint8_t>> AssetPack::made(const AssetEntry& entry) const {
  if (hasArtFile(entry)) return std::nullopt;
  if (entry.isPicture() && options_.pictures != nullptr) {
    return options_.pictures->paint(entry.file, entry.width, entry.height);
  }
  if (!entry.isPicture() && options_.sounds != nullptr) return options_.sounds->make(entry);
  return std::nullopt;
}

AssetPack::Drawn AssetPack::makeKnownContent(const std::vector<AssetEntry>& entries) const {
  // Sized up front so that each thread assigns only its own slots and the vector never reallocates
  // under them.
  Drawn drawn(entries.size());
  if (options_.pictures == nullptr && options_.sounds == nullptr) return drawn;
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each index to exactly one thread, so slow entries do not hold up
    // a fixed share of the work.
    for (std::size_t i = next++; i < entries.size(); i = next++) drawn[i] = made(entries[i]);
  };
  std::vector<std::jthread> workers;
  // Counting starts at 1 because the calling thread works too: 4 workers start three threads,
  // while 0 or 1 starts none.
  for (unsigned i = 1; i < std::max(1u, options_.workers); ++i) workers.emplace_back(work);
  work();
  return drawn;
}

AssetPack::Report AssetPack::write(const std::vector<AssetEntry>& entries) {
  Report report;
  Drawn drawn = makeKnownContent(entries);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AssetEntry& entry = entries[i];
    const auto bytes = contentOf(entry, std::move(drawn[i]), report);
    // contentOf() returns nothing after recording a failure, so the existing target is left as it
    // was.
    if (bytes.empty()) continue;
    const fs::path target = options_.outputRoot / entry.relativePath();
    // A missing target reads as an empty optional, which never equals the bytes, so it gets
    // written. Equal files keep their modification time.
    if (readBytes(target) == bytes) {
      ++report.unchanged;
      continue;
    }
    std::string error;
    if (writeBytes(target, bytes, error)) {
      ++report.written;
    } else {
      report.problems.push_back(target.string() + ": " + error);
    }
  }
  return report;
}

std::vector<uint8_t> AssetPack::contentOf(const AssetEntry& entry,
                                          std::optional<std::vector<uint8_t>> drawn,
                                          Report& report) {
  const fs::path art = options_.artFolder / entry.file;
  if (hasArtFile(entry)) {
    if (auto bytes = readBytes(art)) {
      ++report.fromArt;
      if (entry.isPicture()) checkArtSize(entry, art, report);
      return std::move(*bytes);
    }
    // Unreadable art does not fall back to generated content or a placeholder; the entry is
    // reported and skipped.
    report.problems.push_back(art.string() + ": cannot be read");
    return {};
  }
  if (drawn) {
    ++report.drawn;
    return std::move(*drawn);
  }
  const bool generated =
      entry.isPicture() ? options_.pictures != nullptr : options_.sounds != nullptr;
  // Noted only when a generator for this sort of entry is set but returned nothing. Fonts are left
  // out because they are copied from the font source below.
  if (generated && entry.kind != AssetEntry::Kind::Font) {
    report.notes.push_back(entry.file + ": nothing makes it yet; a placeholder is written");
  }
  switch (entry.kind) {
    case AssetEntry::Kind::Sound:
      ++report.placeholders;
      return tone_wav::effect(entry.file);
    case AssetEntry::Kind::Music:
      ++report.placeholders;
      return tone_wav::music(entry.file);
    case AssetEntry::Kind::Font:
      if (auto bytes = readBytes(options_.fontSource); bytes && !bytes->empty()) {
        return std::move(*bytes);
      }
      report.problems.push_back(entry.file + ": the font " + options_.fontSource.string() +
                                " cannot be read");
      return {};
    case AssetEntry::Kind::Picture:
    case AssetEntry::Kind::Overlay:
      break;
  }
  std::string error;
  ++report.placeholders;
  if (auto png = painter_.paint(entry, error)) return std::move(*png);
  report.problems.push_back(entry.file + ": " + error);
  return {};
}

// Differences only add notes; the art's bytes are used either way.
void AssetPack::checkArtSize(const AssetEntry& entry, const fs::path& art, Report& report) {
  SDL_Surface* picture = IMG_Load(art.c_str());
  if (!picture) {
    report.notes.push_back(art.string() + ": not a picture this build can read");
    return;
  }
  if (picture->w != entry.width || picture->h != entry.height) {
    report.notes.push_back(art.string() + ": " + std::to_string(picture->w) + "x" +
                           std::to_string(picture->h) + ", the manifest says " +
                           std::to_string(entry.width) + "x" + std::to_string(entry.height));
  }
  SDL_FreeSurface(picture);
}
