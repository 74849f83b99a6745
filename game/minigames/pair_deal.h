#pragma once

#include <array>
#include <random>

/// The boards of the pairs game. A board of picture group g deals the values 1 ... 24 in a
/// random order over its 24 picture cells; value v shows picture 12 g + (v mod 12), or
/// 12 g + 12 where that is 0, so every picture lies on exactly two cells. Group 0 shows
/// pictures 1-12, group 1 12-23, group 2 24-35, group 3 36-47.
namespace pair_deal {

inline constexpr int kGroupCount = 4;
inline constexpr int kPairCount = 12;
inline constexpr int kPictureCells = 2 * kPairCount;

/// The picture number of dealt `value` (1-24) in `group` (0-3).
int pictureNumber(int group, int value);
/// A group drawn uniformly from 0-3.
int drawGroup(std::mt19937& random);
/// The group after `group`: 0, 1, 2, 3, 0 ...
int nextGroup(int group);
/// Picture numbers for the picture cells in tag order (the centre cell left out), from a
/// uniform shuffle of 1 ... 24.
std::array<int, kPictureCells> deal(int group, std::mt19937& random);

}  // namespace pair_deal
