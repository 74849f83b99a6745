#pragma once

#include "asset_manifest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class PlaceholderPainter;
namespace art {
class PictureCatalogue;
}
namespace synth {
class SoundBank;
}

/// Writes every file of a manifest below a resource root: a real file from the art folder
/// when one of the same name is there, else the generated drawing, else a placeholder. Files
/// whose bytes would not change are left alone, so their times stay and nothing downstream
/// rebuilds.
class AssetPack {
 public:
  struct Options {
    std::filesystem::path outputRoot;
    std::filesystem::path artFolder;
    /// The system font copied as the game's font.
    std::filesystem::path fontSource;
    /// Drawings of the pictures it knows; none: placeholders only.
    const art::PictureCatalogue* pictures = nullptr;
    /// The synthesiser's sounds and music; none: placeholder tones only.
    const synth::SoundBank* sounds = nullptr;
    /// Threads that draw pictures and make sounds at once.
    unsigned workers = 1;
  };

  struct Report {
    int written = 0;
    int unchanged = 0;
    int fromArt = 0;
    int drawn = 0;  ///< pictures drawn by the catalogue
    int placeholders = 0;
    /// Files that could not be made; the pack is incomplete when any is listed.
    std::vector<std::string> problems;
    /// Things worth knowing that do not stop the build (an art file of another size).
    std::vector<std::string> notes;
  };

  AssetPack(Options options, PlaceholderPainter& painter);

  Report write(const std::vector<AssetEntry>& entries);

 private:
  using Drawn = std::vector<std::optional<std::vector<uint8_t>>>;

  /// The pictures the catalogue draws and the sounds the bank makes, for every entry no art
  /// file replaces; made in parallel.
  Drawn makeKnownContent(const std::vector<AssetEntry>& entries) const;
  std::optional<std::vector<uint8_t>> made(const AssetEntry& entry) const;
  bool hasArtFile(const AssetEntry& entry) const;
  std::vector<uint8_t> contentOf(const AssetEntry& entry, std::optional<std::vector<uint8_t>> drawn,
                                 Report& report);
  void checkArtSize(const AssetEntry& entry, const std::filesystem::path& art, Report& report);

  Options options_;
  PlaceholderPainter& painter_;
};
