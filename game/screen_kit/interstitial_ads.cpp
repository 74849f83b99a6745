/*
 * Turns three counters held by GameManager into requests for a full-screen ad. Counter 1 is raised
 * in one method and tested in another, so the back press has to be counted before the title screen
 * checks it. Counters 2 and 3 are raised and tested within one call.
 */
#include "screen_kit/interstitial_ads.h"

#include "native/connect_native.h"
#include "state/game_manager.h"

namespace {

constexpr int kInterstitialAdCode = 3;

void showInterstitial() { ConnectNative::setAd(kInterstitialAdCode); }

}  // namespace

void InterstitialAds::countFryerBackPress() {
  GameManager* manager = GameManager::getInstance();
  manager->setCountIntersCond1(manager->getCountIntersCond1() + 1);
}

void InterstitialAds::checkOnTitleScreenCreated() {
  GameManager* manager = GameManager::getInstance();
  // This tests for equality, so a count past 4 would not match.
  if (manager->getCountIntersCond1() != kFryerReturnsMark) return;
  showInterstitial();
  manager->setCountIntersCond1(0);
}

void InterstitialAds::countMiniGameBonusPlay() {
  GameManager* manager = GameManager::getInstance();
  manager->setCountIntersCond2(manager->getCountIntersCond2() + 1);
  // Counts 1 and 2 return here; 3 goes on to the ad and back to 0.
  if (manager->getCountIntersCond2() <= kMiniGamePlaysAbove) return;
  showInterstitial();
  manager->setCountIntersCond2(0);
}

void InterstitialAds::countSeedPut() {
  GameManager* manager = GameManager::getInstance();
  manager->setCountIntersCond3(manager->getCountIntersCond3() + 1);
  if (manager->getCountIntersCond3() <= kSeedsPutAbove) return;
  showInterstitial();
  manager->setCountIntersCond3(0);
}
