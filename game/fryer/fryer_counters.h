#pragma once

#include "engine/node.h"

#include <string>

/// The counters across the top of the fryer screen: A-POINT (tag 101), LEVEL, title,
/// characters made, collection and wallpaper counts and their totals.
namespace fryer_counters {

inline constexpr int kApointTag = 101;
inline constexpr const char* kLevelName = "name_level";
inline constexpr const char* kAmericanName = "name_american";
inline constexpr const char* kCollectionName = "name_collection";
inline constexpr const char* kTitleName = "name_title";
inline constexpr const char* kWallpaperName = "name_wallpaper";

/// Adds the labels and the two slashes to `screen`, showing the stored values.
void addTo(engine::Node& screen);
/// Shows the stored values again in every label but the A-POINT one.
void refresh(engine::Node& screen);
/// Shows "UD_A_POINT" again in the child of tag 101.
void refreshApoint(engine::Node& screen);

}  // namespace fryer_counters
