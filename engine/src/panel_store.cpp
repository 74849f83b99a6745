/*
 * Asks the player to buy or cancel on a panel and passes the choice to a simulated store, which
 * answers the listener. purchase opens the panel and its buttons call choose, which closes it and
 * sends the remembered product name on. One panel is open at a time: a request made meanwhile,
 * before initialization or with an empty name is answered with a failure.
 */
#include "engine/panel_store.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/menu.h"

namespace engine {
namespace {

constexpr Size kBoxSize = {520, 400};
constexpr Color3B kWarningColour = {200, 0, 0};
constexpr Color3B kTextColour = {30, 30, 30};
constexpr Color3B kBuyColour = {0, 90, 200};
constexpr Color3B kCancelColour = {90, 90, 90};
constexpr const char* kTitle = "テストストア";
constexpr const char* kNotice = "これはテスト用のストアです。\n本当の支払いは行われません。";
constexpr const char* kBuy = "購入する";
constexpr const char* kCancel = "キャンセル";

Label& addText(Node& box, const std::string& text, const std::string& font, float size,
               Color3B colour, Vec2 at) {
  auto label = Label::createWithTTF(text, font, size, {}, TextAlign::Center);
  label->setColor(colour);
  label->setPosition(at);
  return box.add(std::move(label));
}

}  // namespace

std::unique_ptr<MenuItemLabel> PanelStore::button(const char* text, Color3B colour,
                                                  const char* name,
                                                  MenuItem::Callback callback) const {
  auto label = Label::createWithTTF(text, fontFile_, 32);
  // The item keeps the label's colour from its making on.
  label->setColor(colour);
  auto item = MenuItemLabel::create(std::move(label), std::move(callback));
  item->setName(name);
  return item;
}

PanelStore::PanelStore(std::string fontFile, std::string appId) : fontFile_(std::move(fontFile)) {
  answers_.setAppId(appId);
}

PanelStore::~PanelStore() {
  // The buttons' callbacks capture this object, so the panel must not outlive it.
  if (Node* panel = panel_.get()) panel->removeFromParent();
}

void PanelStore::purchase(const std::string& productName) {
  if (!answers_.isInitialized() || productName.empty() || panel_.get() != nullptr) {
    log("PanelStore", "purchase refused: " + productName);
    // Set just before the purchase, which uses the answer up; the failure then takes the same road
    // to the listener as other answers.
    answers_.setNextAnswer(SimulatedStore::Answer::Fail);
    answers_.purchase(productName);
    return;
  }
  // Kept for choose, which runs later from a button and is told only yes or no.
  asking_ = productName;
  showPanel(productName);
}

void PanelStore::choose(bool buy) {
  Node* panel = panel_.get();
  // A second press after the panel has closed must not buy again.
  if (panel == nullptr) return;
  panel->removeFromParent();
  // Cleared by hand because a removed node may stay alive until a tree walk ends, and its handle
  // would still resolve and make purchase refuse the next request.
  panel_ = {};
  answers_.setNextAnswer(buy ? SimulatedStore::Answer::Success : SimulatedStore::Answer::Cancel);
  answers_.purchase(asking_);
}

void PanelStore::showPanel(const std::string& productName) {
  Director& director = Director::instance();
  const Size screen = director.designSize();
  auto veil = LayerColor::create({0, 0, 0, 160}, screen);
  veil->setName(kPanelName);
  // The veil's dimness and black are its own; the box on it keeps its white.
  veil->setCascadeOpacityEnabled(false);
  veil->setCascadeColorEnabled(false);
  TouchListener swallowAll;
  // Claims and swallows the touches that reach the veil, so the game beneath does not react while
  // the question is open.
  swallowAll.swallowTouches = true;
  swallowAll.onTouchBegan = [](const Touch&) { return true; };
  director.touchDispatcher().addWithSceneGraphPriority(swallowAll, *veil);

  auto& box = veil->add(LayerColor::create({255, 255, 255, 255}, kBoxSize));
  // Splits the leftover space evenly: on a 960 by 640 screen the box is placed at (220, 120).
  box.setPosition((screen.width - kBoxSize.width) / 2, (screen.height - kBoxSize.height) / 2);
  const float middle = kBoxSize.width / 2;
  addText(box, kTitle, fontFile_, 36, kWarningColour, {middle, 350});
  addText(box, kNotice, fontFile_, 22, kTextColour, {middle, 275});
  addText(box, productName, fontFile_, 28, kTextColour, {middle, 190});

  auto menu =
      Menu::create(button(kBuy, kBuyColour, kBuyButtonName, [this] { choose(true); }),
                   button(kCancel, kCancelColour, kCancelButtonName, [this] { choose(false); }));
  // The box is 520 wide, so the buttons sit at x 140 and 380.
  menu->getChildByName(kBuyButtonName)->setPosition(middle - 120, 70);
  menu->getChildByName(kCancelButtonName)->setPosition(middle + 120, 70);
  menu->setContentSize(kBoxSize);
  box.add(std::move(menu));

  // Kept as a handle, not a pointer, so a panel destroyed by someone else reads as closed.
  panel_ = director.overlay().add(std::move(veil), 1000).handle();
}

}  // namespace engine
