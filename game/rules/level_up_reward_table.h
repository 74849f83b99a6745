#pragma once

namespace rules {

/// A-POINT paid on reaching `level`: 50 up to 10, 100 up to 20, 150 up to 30, 200 beyond.
int levelUpReward(int level);

}  // namespace rules
