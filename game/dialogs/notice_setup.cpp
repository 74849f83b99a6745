#include "dialogs/notice_spec.h"

#include <cstdio>
#include <vector>

namespace {

template <class Value>
std::string formatted(const char* format, Value value) {
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return {};
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::snprintf(text.data(), text.size(), format, value);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace

AlertDialogSpec noticeSpec(const NoticeLook& look, std::string title, std::string body,
                           std::function<void()> onOk) {
  AlertDialogSpec spec = okNotice(look.tag, look.zOrder, look.dimAlpha, std::move(title),
                                  std::move(body), std::move(onOk));
  spec.bodyLineHeight = look.bodyLineHeight;
  spec.bodyOffsetY = look.bodyOffsetY;
  spec.bodySqueeze = look.bodySqueeze;
  spec.openSound = look.openSound;
  return spec;
}

AlertDialogSpec noticeSpec(const NoticeLook& look, std::function<void()> onOk) {
  return noticeSpec(look, look.title, look.body, std::move(onOk));
}

std::string fillIn(const char* format, int value) { return formatted(format, value); }

std::string fillIn(const char* format, const char* value) { return formatted(format, value); }
