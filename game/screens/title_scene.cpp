/*
 * Assembles the title screen and keeps its figures current. The constructor adds the ticker,
 * background, panel and moving pictures, starts the news and video requests, and offers the
 * mini-games gift when it is due. Its order matters: addBackground() computes backgroundBottom_,
 * which addPanel() and addMovingPictures() place things against, and showPanelLater() needs
 * panel_. Points go through rewardChain_, whose hook calls updateUI() to bring stored values back
 * into the panel.
 */
#include "screens/title_scene.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/sprite.h"
#include "screen_kit/interstitial_ads.h"
#include "screen_kit/screen_scene.h"
#include "screens/title_layout.h"
#include "screens/title_panel.h"
#include "shop/point_shop.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"
#include "ticker/telop.h"

namespace {

constexpr const char* kTitleMusic = "title.wav";
constexpr int kPlayedFlag = 1;

}  // namespace

// The hook captures `this` and is handed over before the constructor body has made panel_, which
// updateUI() uses; it must therefore not run until the panel exists.
RewardChainHooks TitleScene::titleChainHooks() {
  RewardChainHooks hooks;
  hooks.updateUI = [this] { updateUI(); };
  return hooks;
}

TitleScene::TitleScene()
    : bridge_(this),
      rewardChain_(*this, RewardChainOptions::title(), titleChainHooks()),
      videoNotice_(*this, rewardChain_, [this] { hideVideoButtons(); }) {
  GameManager::getInstance()->setCurrentSceneIsTitleScene(true);
  // add() gives back the ticker it has just taken in, so the download starts on a node that is
  // already in the scene.
  add(Telop::create(), 0, kTickerName).downloadXML();
  addBackground();
  addPanel();
  addMovingPictures();
  showPanelLater();
  getNewsMeta();
  bridge_.setVideo(kLoadVideoCode);
  offerMiniGamesGift();
  InterstitialAds::checkOnTitleScreenCreated();
}

TitleScene::~TitleScene() = default;

std::unique_ptr<engine::Scene> TitleScene::createScene() {
  return std::make_unique<ScreenScene>(std::make_unique<TitleScene>(), kTag);
}

void TitleScene::addBackground() {
  auto& background = add(engine::Sprite::create(TitleLayout::kBackground));
  background.setAnchorPoint({0.5f, 1});
  background.setPosition(TitleLayout::kBackgroundTop);
  // With the top fixed at 1060, a picture 1000 high puts the bottom edge at 60, and a button 426
  // above that edge at y 486.
  backgroundBottom_ = TitleLayout::kBackgroundTop.y - background.boundingBox().size.height;

  auto& banner = add(engine::Sprite::create(TitleLayout::kBanner), TitleLayout::kBannerZ);
  banner.setAnchorPoint({0, 0});
  banner.setPosition(0, 0);
}

void TitleScene::addPanel() {
  TitlePanel::Progress progress;
  progress.collected = Utils::getCurrentCollection();
  progress.wallpapers = Utils::getCurrentWallpaper();
  progress.level = Utils::getLevel();
  progress.title = Utils::getTitle();
  panel_ = &add(std::make_unique<TitlePanel>(*this, backgroundBottom_, progress),
                TitleLayout::kContainerZ, kContainerName);
  // Hidden below the first mini-game level; updateUI() brings it in once the level is reached.
  panel_->miniGameButton().setVisible(progress.level >= kFirstMiniGameLevel);
}

void TitleScene::addMovingPictures() {
  using namespace TitleLayout;
  const float bottom = backgroundBottom_;
  auto& figure = add(engine::Sprite::create(kFigure));
  figure.setPosition(kFigureStart);
  figure.runAction(engine::Sequence::create(
      engine::DelayTime::create(kFigureDelay),
      engine::EaseExponentialInOut::create(engine::MoveTo::create(
          kFigureMove, {kFigureAboveBottom.x, bottom + kFigureAboveBottom.y}))));

  auto& logo = add(engine::Sprite::create(kLogo));
  logo.setPosition(kLogoAboveBottom.x, bottom + kLogoAboveBottom.y);
  logo.setScale(0);
  logo.runAction(engine::EaseExponentialInOut::create(engine::ScaleTo::create(kLogoGrow, 1)));

  auto& subLogo = add(engine::Sprite::create(kSubLogo));
  subLogo.setPosition(kSubLogoAboveBottom.x, bottom + kSubLogoAboveBottom.y);
  subLogo.setScale(0);
  subLogo.runAction(engine::Sequence::create(
      engine::DelayTime::create(kSubLogoDelay),
      engine::EaseBackOut::create(engine::ScaleTo::create(kSubLogoGrow, 1))));
}

void TitleScene::showPanelLater() {
  // Hide comes first so that the panel, already built and filled, is out of sight while the delay
  // runs.
  panel_->runAction(engine::Sequence::create(engine::Hide::create(),
                                             engine::DelayTime::create(TitleLayout::kButtonsDelay),
                                             engine::Show::create(), engine::CallFunc::create([] {
                                               engine::audio().playMusic(kTitleMusic, false);
                                               ConnectNative::setAd(1);
                                               ConnectNative::setAd(2);
                                             })));
}

void TitleScene::offerMiniGamesGift() {
  engine::KvStore& store = engine::KvStore::shared();
  // Missing keys read as 0, not played; both flags must be exactly 1.
  const bool bothPlayed = store.getInt(StoreKey::kGame1Played, 0) == kPlayedFlag &&
                          store.getInt(StoreKey::kGame2Played, 0) == kPlayedFlag;
  const auto wallpapers =
      Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  // A status other than 0 means this wallpaper is already there, and the gift is not offered
  // again.
  if (bothPlayed && wallpapers[kMiniGamesGiftWallpaper] == 0) {
    showDialogUnlockWallpaperAfterPlayMinigame();
  }
}

void TitleScene::addApoint(const int& amount, bool noHistory) {
  rewardChain_.addApoint(amount, noHistory);
}

void TitleScene::updateUI() {
  const int level = Utils::getLevel();
  // Only turns the button on: a level gained while the screen is up brings it in, and nothing here
  // hides it again.
  if (level >= kFirstMiniGameLevel) panel_->miniGameButton().setVisible(true);
  panel_->showWallpaperCount(Utils::getCurrentWallpaper());
  panel_->showLevel(level, Utils::getTitle());
  // The shop may not be open over the title screen; then there is no point display to refresh.
  if (PointShop* shop = PointShop::findOn(*this)) shop->updateAPOINT();
}
