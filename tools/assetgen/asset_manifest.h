#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of assets/manifest.tsv: a file the game loads and what its placeholder looks like.
struct AssetEntry {
  enum class Kind { Picture, Overlay, Sound, Music, Font };

  std::string file;    ///< the name the game asks for; may hold a sub-folder ("set_up/a.png")
  std::string folder;  ///< resource folder it is written into; "." is the resource root
  int width = 0;       ///< pixels; pictures only
  int height = 0;
  Kind kind = Kind::Picture;
  int line = 0;  ///< 1-based line in the manifest

  bool isPicture() const { return kind == Kind::Picture || kind == Kind::Overlay; }
  /// The path below the resource root: folder, then file.
  std::string relativePath() const;
};

/// The parsed manifest: entries in file order, and one "NAME:LINE: ..." line per problem.
struct AssetManifest {
  std::vector<AssetEntry> entries;
  std::vector<std::string> problems;

  /// Lines starting with "#" and the header line "file<TAB>folder..." are skipped. A name that
  /// two folders would both answer is a problem: the game would get whichever comes first.
  static AssetManifest parse(std::string_view text, const std::string& manifestName);
};
