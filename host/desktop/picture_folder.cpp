/*
 * Finds the pictures folder by asking the environment, then a configuration text, and last falling
 * back on the home folder. A source without a usable path hands on to the next without a log line.
 * The code only builds the path and does not check that the folder exists.
 */
#include "picture_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop_host {
namespace {

std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// A missing or unreadable file gives an empty text, in which no line matches.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::filesystem::path> picturesFolderFromUserDirs(const std::string& text,
                                                                const std::filesystem::path& home) {
  const std::string key = "XDG_PICTURES_DIR=\"";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The key itself ends in a quote, so the size test makes sure that the closing quote is a
    // second one. A line with blanks before the key or anything after the closing quote is
    // skipped.
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    // For XDG_PICTURES_DIR="/a" the line has 21 characters and the key 18; taking off the closing
    // quote leaves the 2 of "/a".
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME/", 0) == 0) {
      if (home.empty()) return {};
      // 6 is the length of "$HOME/", so "$HOME/Bilder" with the home /home/u becomes
      // /home/u/Bilder.
      return home / value.substr(6);
    }
    // The first well-formed line decides: a value such as "Pictures" or a bare "$HOME" ends the
    // search with nothing.
    if (!value.empty() && value.front() == '/') return std::filesystem::path(value);
    return {};
  }
  return {};
}

std::filesystem::path userPicturesFolder() {
  // An unset, empty or relative value is not absolute and is passed over.
  if (auto folder = fromEnvironment("XDG_PICTURES_DIR"); folder.is_absolute()) return folder;
  const std::filesystem::path home = fromEnvironment("HOME");
  std::filesystem::path config = fromEnvironment("XDG_CONFIG_HOME");
  if (!config.is_absolute() && !home.empty()) config = home / ".config";
  if (!config.empty()) {
    if (auto folder = picturesFolderFromUserDirs(readText(config / "user-dirs.dirs"), home)) {
      return *folder;
    }
  }
  return home.empty() ? std::filesystem::path() : home / "Pictures";
}

}  // namespace desktop_host
