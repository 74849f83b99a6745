/*
 * Holds the navigation flags and counters in one object made at the first getInstance call; the
 * accessors read and write them unchecked. The notification moment is kept apart from them, under
 * a stored key reached through Utils, so restoreInitialValues leaves it as it is.
 */
#include "state/game_manager.h"

#include "state/store_keys.h"
#include "state/utils.h"

GameManager* GameManager::getInstance() {
  // Never destroyed: screens may still ask for it while the process ends.
  static GameManager* instance = new GameManager();
  return instance;
}

int GameManager::getCollectionSelectedItem() { return collectionSelectedItem_; }
void GameManager::setCollectionSelectedItem(int item) { collectionSelectedItem_ = item; }

bool GameManager::getNavigateFromTitleScene() { return navigateFromTitleScene_; }
void GameManager::setNavigateFromTitleScene(bool fromTitle) { navigateFromTitleScene_ = fromTitle; }

bool GameManager::getCurrentSceneIsTitleScene() { return currentSceneIsTitleScene_; }
void GameManager::setCurrentSceneIsTitleScene(bool isTitle) { currentSceneIsTitleScene_ = isTitle; }

int GameManager::getCountIntersCond1() { return countIntersCond1_; }
void GameManager::setCountIntersCond1(int count) { countIntersCond1_ = count; }

int GameManager::getCountIntersCond2() { return countIntersCond2_; }
void GameManager::setCountIntersCond2(int count) { countIntersCond2_ = count; }

int GameManager::getCountIntersCond3() { return countIntersCond3_; }
void GameManager::setCountIntersCond3(int count) { countIntersCond3_ = count; }

void GameManager::updateTriggerTimeNotification(long t) {
  // With 500 stored, 400 and 500 change nothing and 600 replaces it. An absent key counts as 0.
  if (Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0) < t) {
    Utils::setLongForKey(StoreKey::kTriggerTimeNotification, t);
  }
}

void GameManager::restoreInitialValues() {
  // Repeats the member initialisers in the header; both must change together, or a restarted game
  // would differ from a new process.
  collectionSelectedItem_ = 0;
  navigateFromTitleScene_ = true;
  currentSceneIsTitleScene_ = false;
  countIntersCond1_ = 0;
  countIntersCond2_ = 0;
  countIntersCond3_ = 0;
}
