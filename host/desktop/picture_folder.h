#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop_host {

/// The user's pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
/// user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), else ~/Pictures. Empty when not even
/// a home folder is known.
std::filesystem::path userPicturesFolder();

/// The value of the XDG_PICTURES_DIR line of a user-dirs.dirs text, "$HOME/" expanded with
/// `home`; nothing when the line is absent or names no absolute folder.
std::optional<std::filesystem::path> picturesFolderFromUserDirs(const std::string& text,
                                                                const std::filesystem::path& home);

}  // namespace desktop_host
