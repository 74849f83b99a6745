#pragma once

#include "galleries/gallery_header.h"
#include "state/utils.h"

namespace gallery_header_looks {

/// Both collection screens: the characters made of all 88.
inline constexpr GalleryHeaderLook kCollection{.barPicture = "zukan_bar.png",
                                               .count = &Utils::getCurrentCollection,
                                               .total = 88,
                                               .countName = "collection_count",
                                               .totalName = "collection_total",
                                               .completeName = "collection_complete",
                                               .closeName = "button_close"};

/// The wallpaper gallery: the wallpapers unlocked.
inline constexpr GalleryHeaderLook kWallpaper{.barPicture = "wallpaper_bar.png",
                                              .count = &Utils::getCurrentWallpaper,
                                              .total = static_cast<int>(Utils::kWallpaperCount),
                                              .countName = "wallpaper_count",
                                              .totalName = "wallpaper_total",
                                              .completeName = "wallpaper_complete",
                                              .closeName = "wallpaper_close"};

}  // namespace gallery_header_looks
