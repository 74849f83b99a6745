/*
 * Turns a NoticeLook and its texts into the setup of a one-button dialog, and fills the single
 * slot of a printf format. Formats are filled first and the results passed to noticeSetup, which
 * lays the look's body layout and sound over what okNotice returns.
 */
#include "dialogs/notice_setup.h"

#include <cstdio>
#include <vector>

namespace {

template <class Value>
std::string formatted(const char* format, Value value) {
  // This call only measures, without the terminator: "%d" with 200 gives 3, so the buffer needs 4
  // chars.
  const int length = std::snprintf(nullptr, 0, format, value);
  // A formatting error (negative) and an empty result both end as an empty string.
  if (length <= 0) return {};
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format, value);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace

AlertDialogSetup noticeSetup(const NoticeLook& look, std::string title, std::string body,
                             std::function<void()> onOk) {
  AlertDialogSetup setup = okNotice(look.tag, look.zOrder, look.dimAlpha, std::move(title),
                                    std::move(body), std::move(onOk));
  setup.bodyLineHeight = look.bodyLineHeight;
  setup.bodyOffsetY = look.bodyOffsetY;
  setup.bodySqueeze = look.bodySqueeze;
  setup.openSound = look.openSound;
  return setup;
}

AlertDialogSetup noticeSetup(const NoticeLook& look, std::function<void()> onOk) {
  return noticeSetup(look, look.title, look.body, std::move(onOk));
}

std::string fillIn(const char* format, int value) { return formatted(format, value); }

std::string fillIn(const char* format, const char* value) { return formatted(format, value); }
