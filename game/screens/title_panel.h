#pragma once

#include "engine/layer.h"

#include <string>

namespace engine {
class ImageButton;
class Label;
class Sprite;
}  // namespace engine

class TitleScene;

/// The title screen's container of buttons, counters and badges, laid out above the
/// background's bottom edge. Its buttons call the screen's handlers.
class TitlePanel : public engine::Layer {
 public:
  static constexpr const char* kWallpaperCountName = "wallpaper_count";
  static constexpr const char* kCollectedCountName = "collected_count";
  static constexpr const char* kLevelName = "name_level";
  static constexpr const char* kTitleName = "name_title";

  /// What the counters show when the screen is built.
  struct Progress {
    int collected = 0;   ///< characters collected, of 88
    int wallpapers = 0;  ///< wallpapers unlocked, of 20
    int level = 1;
    std::string title;
  };

  /// `bottom`: y of the background's bottom edge, design points.
  TitlePanel(TitleScene& screen, float bottom, const Progress& progress);
  std::string className() const override { return "TitlePanel"; }

  engine::Sprite& newsBadge() const { return *newsBadge_; }
  engine::ImageButton& videoButton() const { return *videoButton_; }
  engine::ImageButton& miniGameButton() const { return *miniGameButton_; }

  void showWallpaperCount(int wallpapers);
  /// LEVEL as three digits, and its title.
  void showLevel(int level, const std::string& title);

 private:
  void addPictures(const Progress& progress);
  void addButtons(TitleScene& screen);
  void addCounters(const Progress& progress);
  engine::Label& addText(const std::string& text, float size, engine::Vec2 aboveBottom);

  float bottom_;
  engine::Sprite* newsBadge_ = nullptr;            ///< owned as a child
  engine::ImageButton* videoButton_ = nullptr;     ///< owned as a child
  engine::ImageButton* miniGameButton_ = nullptr;  ///< owned as a child
  engine::Label* wallpaperCount_ = nullptr;        ///< owned as a child
  engine::Label* level_ = nullptr;                 ///< owned as a child
  engine::Label* title_ = nullptr;                 ///< owned as a child
};
