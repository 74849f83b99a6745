/*
 * Works out the game's two per-user folders from the environment: an absolute XDG variable wins,
 * otherwise the folder goes under the home directory. Paths are only computed here; no folder is
 * created.
 */
#include "state/user_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace user_folders {

namespace {

constexpr const char* kGameFolder = "fryer";

// An empty HOME counts as unset; the password entry of the user is tried next, and the working
// directory is the last resort.
std::filesystem::path home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::current_path();
}

std::filesystem::path baseFolder(const char* variable, const std::filesystem::path& fallback) {
  // The convention ignores relative values: they would depend on where the game was started.
  if (const char* value = std::getenv(variable);
      value && std::filesystem::path(value).is_absolute()) {
    return value;
  }
  return home() / fallback;
}

}  // namespace

std::filesystem::path config() { return baseFolder("XDG_CONFIG_HOME", ".config") / kGameFolder; }

std::filesystem::path data() {
  return baseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / kGameFolder;
}

}  // namespace user_folders
