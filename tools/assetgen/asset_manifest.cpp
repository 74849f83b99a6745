/*
 * Turns tab-separated manifest text into a list of entries, one line at a time. A line is split,
 * then its kind, paths, size and name are checked in that order; the first check to fail records
 * one problem and drops the line, and parsing goes on. A caller can therefore get entries and
 * problems together and has to look at both.
 */
#include "asset_manifest.h"

#include <charconv>
#include <map>
#include <sstream>

namespace {

const std::map<std::string, AssetEntry::Kind, std::less<>>& kindNames() {
  // Built once and shared, so the find() and end() that parse() gets from two separate calls
  // belong to the same map and can be compared.
  static const std::map<std::string, AssetEntry::Kind, std::less<>> kKinds{
      {"picture", AssetEntry::Kind::Picture}, {"overlay", AssetEntry::Kind::Overlay},
      {"sound", AssetEntry::Kind::Sound},     {"music", AssetEntry::Kind::Music},
      {"font", AssetEntry::Kind::Font},
  };
  return kKinds;
}

// Empty fields are kept: n tabs give n + 1 fields, so "a.wav", ".", two empty sizes and "sound"
// still count as five.
std::vector<std::string> splitTabs(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (auto tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    fields.emplace_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

// Paths stay below the resource root: no absolute paths, no "..", no empty segments.
bool isSafeRelativePath(const std::string& path) {
  // The trailing slash has to be caught here, because getline yields no empty last segment for
  // "a/".
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  std::stringstream segments(path);
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    if (segment.empty() || segment == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the string would end after the
    // backslash.
    if (segment.find_first_of(std::string("\\\0\t", 3)) != std::string::npos) return false;
  }
  return true;
}

// Comparing end with the end of the text rejects "64px", where from_chars stops after 64. On
// failure value may already be changed, as with 5000, so callers must drop it.
bool parseSize(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() && value > 0 &&
         value <= 4096;
}

}  // namespace

std::string AssetEntry::relativePath() const { return folder == "." ? file : folder + "/" + file; }

AssetManifest AssetManifest::parse(std::string_view text, const std::string& manifestName) {
  AssetManifest manifest;
  std::map<std::string, int> lineOfName;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    ++lineNumber;
    const auto end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#' || line.starts_with("file\tfolder\t")) continue;

    const auto problem = [&](const std::string& what) {
      manifest.problems.push_back(manifestName + ":" + std::to_string(lineNumber) + ": " + what);
    };
    const auto fields = splitTabs(line);
    if (fields.size() != 5) {
      problem("expected 5 tab-separated fields, found " + std::to_string(fields.size()));
      continue;
    }
    AssetEntry entry{fields[0], fields[1], 0, 0, AssetEntry::Kind::Picture, lineNumber};
    const auto kind = kindNames().find(fields[4]);
    if (kind == kindNames().end()) {
      problem("unknown kind \"" + fields[4] + "\"");
      continue;
    }
    entry.kind = kind->second;
    if (!isSafeRelativePath(entry.file) ||
        (entry.folder != "." && !isSafeRelativePath(entry.folder))) {
      problem("file and folder must be plain relative paths");
      continue;
    }
    if (entry.isPicture() &&
        (!parseSize(fields[2], entry.width) || !parseSize(fields[3], entry.height))) {
      problem("a picture needs a width and a height from 1 to 4096");
      continue;
    }
    // Only lines that passed the checks above reach this, so a rejected line does not reserve its
    // name.
    if (const auto [earlier, added] = lineOfName.emplace(entry.file, lineNumber); !added) {
      problem("\"" + entry.file + "\" is already listed on line " +
              std::to_string(earlier->second));
      continue;
    }
    manifest.entries.push_back(std::move(entry));
  }
  return manifest;
}
