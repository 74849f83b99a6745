#include "settings/settings_frame.h"

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "native/connect_native.h"
#include "ticker/telop.h"

namespace {

// The panel is added after the menu, so the menu needs the higher order to keep its buttons above
// it.
constexpr int kMenuZOrder = 1;
constexpr engine::Vec2 kPanelBottomCentre{320, 200};

}  // namespace

engine::Menu& SettingsFrame::addTo(engine::Layer& screen) {
  screen.add(Telop::create(), 0, kTickerName).showTelop();
  auto& strip = screen.add(engine::Sprite::create("banner.png"));
  strip.setAnchorPoint({0, 0});
  strip.setPosition(0, 0);
  auto& menu = screen.add(std::make_unique<engine::Menu>(), kMenuZOrder);
  // With the menu at the origin, button positions can be given in screen coordinates.
  menu.setPosition(0, 0);
  auto& panel = screen.add(engine::Sprite::create("setup_back.png"));
  // Anchored at the middle of its bottom edge, the panel grows upward from y 200 whatever its
  // picture's height.
  panel.setAnchorPoint({0.5f, 0});
  panel.setPosition(kPanelBottomCentre);
  // A positive number asks for an ad and its negative takes the same one away, so these two calls
  // pair with those in removeAds().
  ConnectNative::setAd(1);
  ConnectNative::setAd(2);
  return menu;
}

engine::MenuItemImage& SettingsFrame::addButton(engine::Menu& menu, const std::string& normal,
                                                const std::string& pressed, engine::Vec2 position,
                                                const std::string& name,
                                                std::function<void()> onTap) {
  auto& button = menu.add(engine::MenuItemImage::create(normal, pressed, std::move(onTap)));
  button.setPosition(position);
  button.setName(name);
  return button;
}

engine::MenuItemImage& SettingsFrame::addSwitch(engine::Menu& menu, const SwitchPictures& pictures,
                                                bool on, engine::Vec2 position,
                                                const std::string& name,
                                                std::function<void()> onTap) {
  const char* picture = on ? pictures.on : pictures.off;
  // Using one picture for both states means that pressing a switch does not change its look; that
  // happens when showSwitch() is called.
  return addButton(menu, picture, picture, position, name, std::move(onTap));
}

void SettingsFrame::showSwitch(engine::MenuItemImage& button, const SwitchPictures& pictures,
                               bool on) {
  const char* picture = on ? pictures.on : pictures.off;
  // This changes only the pictures. The caller stores the new state itself and passes the same
  // value here.
  button.setImages(picture, picture);
}

void SettingsFrame::addPicture(engine::Layer& screen, const std::string& picture,
                               engine::Vec2 position) {
  screen.add(engine::Sprite::create(picture)).setPosition(position);
}

void SettingsFrame::removeAds() {
  ConnectNative::setAd(-1);
  ConnectNative::setAd(-2);
}
