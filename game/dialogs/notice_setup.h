#pragma once

#include "dialogs/alert_dialog_setup.h"
#include "dialogs/notice_looks.h"

#include <functional>
#include <string>

/// The one-button dialog of `look` with its texts as given (filled-in formats).
AlertDialogSetup noticeSetup(const NoticeLook& look, std::string title, std::string body,
                             std::function<void()> onOk);
/// The same with the look's texts unchanged.
AlertDialogSetup noticeSetup(const NoticeLook& look, std::function<void()> onOk);

/// `format` with its one %d (or %s) filled in.
std::string fillIn(const char* format, int value);
std::string fillIn(const char* format, const char* value);
