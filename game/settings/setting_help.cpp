#include "settings/setting_help.h"

#include "engine/audio.h"
#include "engine/menu.h"
#include "engine/page_view.h"
#include "engine/sprite.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "settings/settings_frame.h"
#include "state/game_manager.h"
#include "ticker/telop.h"

#include <cstdio>
#include <string>

namespace {

// The close button lies at y 1026, inside the 1064-high page area, and the pages are added after
// it. The higher order keeps it above them.
constexpr int kMenuZOrder = 1;

std::string pagePicture(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "help_%02d.png", page);
  return name;
}

}  // namespace

SettingHelp::SettingHelp() {
  add(Telop::create(), 0, SettingsFrame::kTickerName).showTelop();
  auto close = engine::MenuItemImage::create("help_close_off.png", "help_close_on.png",
                                             [this] { menuCloseCallback(); });
  close->setName(kCloseName);
  close->setPosition(552, 1026);
  add(engine::Menu::create(std::move(close)), kMenuZOrder).setPosition(0, 0);
  setDisplay();
}

std::unique_ptr<engine::Scene> SettingHelp::createScene() { return makeScreenScene<SettingHelp>(); }

// Each call adds another page view and points pages_ at the newest, so the constructor's single
// call is enough.
void SettingHelp::setDisplay() {
  const engine::Size pageSize{kPageWidth, kPageHeight};
  auto pages = engine::PageView::create(pageSize);
  pages->setName(kPagesName);
  pages->setPosition(0, 0);
  // Counting starts at 1 to match the file names, from help_01.png to help_06.png.
  for (int page = 1; page <= kPageCount; ++page) {
    auto container = engine::Node::create();
    container->setContentSize(pageSize);
    auto& picture = container->add(engine::Sprite::create(pagePicture(page)));
    // With the anchor at the lower left corner, position (0, 0) lines the picture up with its
    // container.
    picture.setAnchorPoint({0, 0});
    picture.setPosition(0, 0);
    pages->addPage(std::move(container));
  }
  pages_ = &add(std::move(pages));
}

void SettingHelp::menuCloseCallback() {
  engine::audio().playEffect("click2.wav");
  const bool fromTitle = GameManager::getInstance()->getNavigateFromTitleScene();
  ScreenChange::to(fromTitle ? ScreenName::kTitleScene : ScreenName::kSetting);
}
