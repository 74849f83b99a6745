#pragma once

#include "engine/store_problem.h"

// What the game says when its store cannot be opened or saved.
namespace StoreProblemText {

inline constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

// The screen shown in place of the game when the store cannot be opened.
inline constexpr const char* kTitle = "セーブデータを開けません";

// The notice over every screen while the game's changes cannot be saved.
inline constexpr const char* kNotSaved = "データを保存できません。";
inline constexpr const char* kTryingAgain = "保存できるまで、くり返し試します。";
inline constexpr const char* kSavedAgain = "データを保存しました。";
// In place of "trying again" when the player closed the game and the changes could not be
// saved: the game stays until it can save them or the player closes it once more.
inline constexpr const char* kNotSavedAtQuit =
    "保存できるまで、くり返し試します。\nもう一度閉じると、保存しないで終了します。";

/// What is wrong, in the player's words ("\n" breaks lines).
const char* reason(engine::StoreProblem::Kind kind);
/// What the player can do about it, naming the screen's buttons.
const char* advice(engine::StoreProblem::Kind kind);

}  // namespace StoreProblemText
