#pragma once

#include <filesystem>

/// The user's folders for this game, after the desktop's base-directory convention.
namespace user_folders {

/// $XDG_CONFIG_HOME/fryer, or ~/.config/fryer when that is unset or not absolute.
std::filesystem::path config();
/// $XDG_DATA_HOME/fryer, or ~/.local/share/fryer when that is unset or not absolute.
std::filesystem::path data();

}  // namespace user_folders
