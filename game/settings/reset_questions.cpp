/*
 * Builds the setups for two questions that share one layout and differ in tag, size and wording.
 * question() merges a constant QuestionLook with the shared values and moves the caller's action
 * into the confirm button. Nothing is opened or reset here; the caller hands the result to
 * AlertDialog::open().
 */
#include "settings/reset_questions.h"

#include <string>
#include <utility>

namespace {

// Holds what differs between the questions. The pointers refer to string literals, so they stay
// valid after a look is copied into a setup.
struct QuestionLook {
  const char* tag;
  float stretch;
  float bodySqueeze;
  const char* title;
  const char* body;
};

// clang-format off
constexpr QuestionLook kGameReset{
    ResetQuestions::kGameResetTag, 9, 0.98f, "ゲーム初期化",
    "ゲームデータを初期化しますか？\nフライヤーの中、図鑑、壁紙、A-POINT等、\n全てを初期化します。"
    "初期化すると当ゲーム\nのこれまでのデータは復旧できませんが、\n本当によろしいですか？"};
constexpr QuestionLook kFryerReset{
    ResetQuestions::kFryerResetTag, 8, 1, "フライヤー初期化",
    "フライヤーの状態を整えますか？\n(フライヤーの中を整えるとフライヤー\nの中はクリアされますが、"
    "図鑑や壁紙、\nA-POINTには影響ありません。)"};
// clang-format on

constexpr int kZOrder = 5;
// On a scale of 0 to 255 this is about 39 percent.
constexpr uint8_t kDimAlpha = 100;
constexpr int kButtonFamily = 4;

AlertDialogSetup question(const QuestionLook& look, std::function<void()> onConfirm) {
  AlertDialogSetup setup;
  setup.tag = look.tag;
  setup.zOrder = kZOrder;
  setup.dimAlpha = kDimAlpha;
  setup.stretch = look.stretch;
  setup.title = look.title;
  setup.body = look.body;
  setup.bodyLineHeight = 40;
  setup.bodyOffsetY = 40;
  setup.bodySqueeze = look.bodySqueeze;
  setup.buttonFamily = kButtonFamily;
  // Button 1 takes over the caller's action; button 2 has an empty function, so cancelling runs no
  // code of the caller's.
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, std::move(onConfirm)},
                   DialogButton{2, ButtonRole::Cancel, {}}};
  return setup;
}

}  // namespace

AlertDialogSetup ResetQuestions::gameReset(std::function<void()> onConfirm) {
  return question(kGameReset, std::move(onConfirm));
}

AlertDialogSetup ResetQuestions::fryerReset(std::function<void()> onConfirm) {
  return question(kFryerReset, std::move(onConfirm));
}
