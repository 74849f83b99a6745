#pragma once

// The two dialogs of the wallpaper gallery.
namespace wallpaper_texts {

inline constexpr const char* kSaveTitle = "壁紙保存";
inline constexpr const char* kSaveBody = "この壁紙を端末本体に保存しますか？";
inline constexpr const char* kSavedTitle = "壁紙保存完了";
inline constexpr const char* kSavedBody = "壁紙を端末本体に保存しました。";

}  // namespace wallpaper_texts
