#include "ticker/telop.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "state/game_manager.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "ticker/caption_style.h"

#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kLogTag = "Telop";
constexpr const char* kTapSound = "click.wav";
constexpr int kScrollActionTag = 7301;
constexpr float kLabelLeftAtRest = 100;

}  // namespace

Telop::Telop() {
  auto& background = add(engine::Sprite::create(kBackgroundPicture));
  background.setAnchorPoint({0, 1});
  background.setPosition(0, 1136);

  label_ = &addCaptionStrip().add(
      engine::Label::createWithTTF("", kFont, kFontSize, {}, engine::TextAlign::Left), 0,
      kLabelName);
  label_->setAnchorPoint({0, 1});
  label_->setPosition(kLabelLeftAtRest, kCaptionTop);

  engine::TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const engine::Touch& touch) { return onLabelTouchBegan(touch); };
  touchListener_ =
      engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(listener, *label_);
}

engine::Node& Telop::addCaptionStrip() {
  // The caption is drawn, and can be tapped, only right of the NEWS badge. It keeps the
  // layer's own coordinates: the inner node undoes the strip's offset.
  auto& strip = add(engine::Node::create());
  strip.setPosition(kStripLeft, kStripBottom);
  strip.setContentSize({kStartX - kStripLeft, 1136 - kStripBottom});
  strip.setClippingEnabled(true);
  auto& inLayerSpace = strip.add(engine::Node::create());
  inLayerSpace.setPosition(-kStripLeft, -kStripBottom);
  return inLayerSpace;
}

Telop::~Telop() { engine::Director::instance().touchDispatcher().remove(touchListener_); }

void Telop::downloadXML() {
  ready_ = false;
  downloadStartedOnTitle_ = GameManager::getInstance()->getCurrentSceneIsTitleScene();
  engine::HttpRequest request;
  request.url = running_settings::get().tickerFileUrl();
  request.tag = "telop";
  // The layer may be gone, or replaced by a new title's, before the answer comes.
  engine::HttpClient::instance().send(std::move(request),
                                      [layer = handle()](const engine::HttpResponse& response) {
                                        if (auto* telop = layer.as<Telop>()) {
                                          telop->onHttpGetXMLContent(&response);
                                        }
                                      });
}

void Telop::onHttpGetXMLContent(const engine::HttpResponse* response) {
  // Only the title screen's own downloads count: one started on another screen is dropped even
  // when a title screen has come up meanwhile, as it has during the fade to it.
  if (!GameManager::getInstance()->getCurrentSceneIsTitleScene() || !downloadStartedOnTitle_) {
    engine::log(kLogTag, "========receive respone, but this scene is replaced by other scene");
    return;
  }
  if (response == nullptr || !response->succeeded) {
    leaveForConnectError();
    return;
  }
  keepTickerFile(response->body);
  captions_ = getAllItems();
  ready_ = true;
  // Not through showTelop: a file that reads as "nothing kept" would be asked for again at
  // once, and again, for as long as the screen is shown.
  runNextCaption();
}

void Telop::keepTickerFile(const std::vector<char>& body) {
  if (body.size() > kMaxFileBytes) {
    engine::log(kLogTag, "====ticker file of " + std::to_string(body.size()) +
                             " bytes is too large; the kept text stays");
    return;
  }
  const std::string text(body.begin(), body.end());
  engine::log(kLogTag, "=========" + text);
  // An error page or a broken answer would leave the strip bare until the next good file; a
  // good file without captions is how the maker empties the strip.
  if (!readTelopFile(text)) {
    engine::log(kLogTag, "====answer is no ticker file; the kept text stays");
    return;
  }
  engine::KvStore::shared().setString(StoreKey::kXmlContent, text);
}

std::vector<kCaption> Telop::getAllItems() const {
  const std::string kept = engine::KvStore::shared().getString(StoreKey::kXmlContent, "");
  return parseTelopCaptions(kept);
}

void Telop::showTelop() {
  if (engine::KvStore::shared().getString(StoreKey::kXmlContent, kNothingKept) == kNothingKept) {
    downloadXML();
    return;
  }
  runNextCaption();
}

void Telop::runNextCaption() {
  if (!ready_) return;
  if (captions_.empty()) captions_ = getAllItems();
  if (noCaptionHasText(captions_)) {
    clearStrip();
    return;
  }
  lastIndex_ = drawCaptionIndex();
  runCaption(captions_[static_cast<std::size_t>(lastIndex_)]);
}

int Telop::drawCaptionIndex() const {
  const int count = static_cast<int>(captions_.size());
  auto pick = [count] { return engine::drawBetween(engine::sharedRandom(), 0, count - 1); };
  int index = pick();
  while (count > 1 && index == lastIndex_) index = pick();
  return index;
}

void Telop::clearStrip() {
  label_->stopActionByTag(kScrollActionTag);
  label_->setString("");
  shownUrl_.clear();
}

void Telop::runCaption(const kCaption& caption) {
  label_->stopActionByTag(kScrollActionTag);
  const std::string_view shown = clipCaptionText(caption.string);
  if (shown.size() < caption.string.size()) {
    engine::log(kLogTag, "====caption of " + std::to_string(caption.string.size()) +
                             " bytes cut to " + std::to_string(shown.size()));
  }
  label_->setString(std::string(shown));
  label_->setPosition(kStartX, kCaptionTop);
  label_->setColor(hexToColor3B(caption.color));
  shownUrl_ = caption.url;

  const float distance = label_->boundingBox().size.width + kStartX;
  const float seconds = distance / getSpeedFromString(caption.speed);
  auto scroll = engine::Sequence::create(engine::MoveBy::create(seconds, {-distance, 0}),
                                         engine::CallFunc::create([this] {
                                           engine::log(kLogTag, "===done, show next");
                                           showTelop();
                                         }));
  scroll->setTag(kScrollActionTag);
  label_->runAction(std::move(scroll));
}

bool Telop::onLabelTouchBegan(const engine::Touch& touch) {
  if (!label_->hitTest(touch.location)) return false;
  engine::log(kLogTag, "===touch label");
  engine::audio().playEffect(kTapSound);
  // The link comes from a downloaded file: the opener takes only plain http and https
  // addresses, and logs and refuses anything else.
  if (!shownUrl_.empty()) engine::Device::openURL(shownUrl_);
  return true;
}

void Telop::leaveForConnectError() {
  // Leaving through the ticker is an exit from the title screen like its buttons.
  GameManager::getInstance()->setCurrentSceneIsTitleScene(false);
  ScreenChange::to(ScreenName::kConnectErrorScene, ScreenChange::kFadeSeconds);
}
