#pragma once

#include "dialogs/notice_looks.h"

/// The fryer's milestone and luck notices, as data. Formats take the value the notice shows.
namespace milestone_looks {

/// Characters made passed a multiple of 500; the body takes the count (%d).
extern const NoticeLook kCharacterCountReward;
/// Characters made reached a wallpaper milestone; the body takes the count (%d).
extern const NoticeLook kCharacterCountWallpaper;
/// The collection passed a tenth of the book; the body takes the percentage ("30%", %s).
extern const NoticeLook kCollectionReward;
/// The collection is complete.
extern const NoticeLook kCollectionComplete;
/// The collection reached a wallpaper milestone below 100 %; the body takes the percentage.
extern const NoticeLook kCollectionWallpaper;
/// The collection is complete and brings its wallpaper.
extern const NoticeLook kCollectionCompleteWallpaper;
/// The lucky amount; the body takes the A-POINT drawn (%d).
extern const NoticeLook kLuckyAmount;

}  // namespace milestone_looks
