#pragma once

#include "dialogs/alert_dialog_setup.h"

#include <functional>

/// The settings screen's two reset questions: carry out (left) or cancel (right). Cancelling
/// only closes the question.
namespace ResetQuestions {

inline constexpr const char* kGameResetTag = "dialog_5";
inline constexpr const char* kFryerResetTag = "dialog_7";

AlertDialogSetup gameReset(std::function<void()> onConfirm);
AlertDialogSetup fryerReset(std::function<void()> onConfirm);

}  // namespace ResetQuestions
