#pragma once

#include "asset_manifest.h"

#include <filesystem>
#include <string>
#include <vector>

class PlaceholderPainter;

/// Writes every file of a manifest below a resource root: a real file from the art folder
/// when one of the same name is there, else a placeholder. Files whose bytes would not change
/// are left alone, so their times stay and nothing downstream rebuilds.
class AssetPack {
 public:
  struct Options {
    std::filesystem::path outputRoot;
    std::filesystem::path artFolder;
    /// The system font copied as the game's font.
    std::filesystem::path fontSource;
  };

  struct Report {
    int written = 0;
    int unchanged = 0;
    int fromArt = 0;
    /// Files that could not be made; the pack is incomplete when any is listed.
    std::vector<std::string> problems;
    /// Things worth knowing that do not stop the build (an art file of another size).
    std::vector<std::string> notes;
  };

  AssetPack(Options options, PlaceholderPainter& painter);

  Report write(const std::vector<AssetEntry>& entries);

 private:
  std::vector<uint8_t> contentOf(const AssetEntry& entry, Report& report);
  void checkArtSize(const AssetEntry& entry, const std::filesystem::path& art, Report& report);

  Options options_;
  PlaceholderPainter& painter_;
};
