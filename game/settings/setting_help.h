#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

namespace engine {
class PageView;
}

/// Six picture pages of instructions, turned by swiping sideways. Closing returns to where
/// help was opened from, as the navigation flag tells: the title screen when it is true (the
/// fryer's speed-up offer sets it), else the settings menu.
class SettingHelp : public engine::Layer {
 public:
  static constexpr const char* kCloseName = "help_close";
  static constexpr const char* kPagesName = "help_pages";
  static constexpr int kPageCount = 6;
  /// The pages fill the screen from its bottom edge up to the ticker.
  static constexpr float kPageWidth = 640;
  static constexpr float kPageHeight = 1064;

  SettingHelp();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "SettingHelp"; }

  /// Builds the page view with its six pages.
  void setDisplay();
  void menuCloseCallback();

  engine::PageView& pages() const { return *pages_; }

 private:
  engine::PageView* pages_ = nullptr;  ///< owned as a child
};
