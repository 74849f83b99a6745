#pragma once

/// The one font of every text on the fryer screens.
inline constexpr const char* kFryerFont = "Gen Jyuu Gothic P.ttf";
