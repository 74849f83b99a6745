#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The "key = value" lines of a settings file. Blank lines and lines starting with "#" or ";"
/// are comments; blanks around keys and values do not count.
struct SettingsText {
  struct Entry {
    int line = 0;  ///< 1-based
    std::string key;
    std::string value;
  };

  std::vector<Entry> entries;
  /// "FILE:LINE: ..." for every line that is not a comment and not "key = value".
  std::vector<std::string> problems;

  /// `fileName` only names the file in the problems.
  static SettingsText parse(std::string_view text, const std::string& fileName);
};
