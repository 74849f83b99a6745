#include "settings/settings_texts.h"

#include <array>

namespace SettingsText {
namespace {

struct Refusal {
  std::string_view error;
  const char* text;
};

// clang-format off
constexpr std::array kRefusals{
  Refusal{"wrong_password", "パスワードがちがいます。"},
  Refusal{"locked",         "パスワードを5回まちがえたため、\nこのコードは1時間使えません。"},
  Refusal{"unknown_code",   "このコードは見つかりません。\n有効期限が切れたかもしれません。"},
  Refusal{"used",           "このコードはすでに使われています。"},
  Refusal{"busy",           "このコードはいま別の端末で引き継ぎ中です。\nしばらくしてからお試しください。"},
  Refusal{"too_many",       "試した回数が多すぎます。\nしばらくしてからお試しください。"},
  Refusal{"malformed",      "コードは10文字、パスワードは\n4〜16文字で入力してください。"},
  Refusal{"previous_taken", "この端末のデータは、すでに\n別の端末に引き継がれています。"},
  Refusal{"previous_busy",  "この端末のコードはいま別の端末で\n引き継ぎ中です。"},
};
// clang-format on

constexpr const char* kNotNow = "いまは引き継ぎができません。\nしばらくしてからお試しください。";

}  // namespace

const char* refusal(std::string_view error) {
  for (const Refusal& known : kRefusals) {
    if (known.error == error) return known.text;
  }
  return kNotNow;
}

}  // namespace SettingsText
