#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace art {

/// One picture of the whole pack for people: every character in its four kinds with its name,
/// the growth stages and collars, the given screenshots of the game, the wallpapers and the
/// mini-games' pictures. Screenshots that cannot be read are left out.
std::optional<std::vector<uint8_t>> contactSheet(
    const std::vector<std::filesystem::path>& screenshots);

/// Every screen of the game at a glance: the given screenshots in rows, each captioned with
/// its file name without the order number ("12_collection_book.png": "collection book").
/// Screenshots that cannot be read are left out.
std::optional<std::vector<uint8_t>> screensSheet(
    const std::vector<std::filesystem::path>& screenshots);

/// A PNG file at half its size, for pages that show screenshots.
std::optional<std::vector<uint8_t>> halfSize(const std::filesystem::path& png);

}  // namespace art
