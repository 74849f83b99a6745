#pragma once

#include "art/picture_rule.h"

#include <string_view>

namespace art {

inline constexpr int kProblemCount = 21;
inline constexpr int kPictureCount = 47;

/// The mini-games' pictures: 1-21 are the common pictures of the spot-the-difference
/// problems, 22-42 their odd twins (picture p + 21 differs from p in one detail), 43-47 more
/// pictures for the pairs game.
PictureRules problemPictures();
/// What picture `number` shows, and for an odd twin what differs ("" for the others).
std::string_view problemSubject(int number);
std::string_view problemDifference(int number);

}  // namespace art
