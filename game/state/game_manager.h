#pragma once

/// The process-wide navigation flags and interstitial ad counters. Created on first use and
/// never destroyed; nothing in it is stored, so every process starts from the initial values.
/// Main thread only.
class GameManager {
 public:
  static GameManager* getInstance();

  virtual int getCollectionSelectedItem();
  virtual void setCollectionSelectedItem(int item);
  /// Where the collection book and the help pages return: the title screen when true.
  virtual bool getNavigateFromTitleScene();
  virtual void setNavigateFromTitleScene(bool fromTitle);
  /// True while the title screen runs; its downloads apply their results only then.
  virtual bool getCurrentSceneIsTitleScene();
  virtual void setCurrentSceneIsTitleScene(bool isTitle);
  /// Returns from the fryer screen to the title screen.
  virtual int getCountIntersCond1();
  virtual void setCountIntersCond1(int count);
  /// Finished mini-game plays that paid a bonus.
  virtual int getCountIntersCond2();
  virtual void setCountIntersCond2(int count);
  /// Seeds put into the fryer.
  virtual int getCountIntersCond3();
  virtual void setCountIntersCond3(int count);

  /// Stores `t` (device-clock seconds) under "UD_TRIGGER_TIME_NOTIFICATION" only when it is
  /// later than the moment stored there, so the key keeps the latest moment a character will
  /// be ready.
  void updateTriggerTimeNotification(long t);

  /// Back to the initial values, as in a new process. The launch calls it, so a game started
  /// again in the same process (the headless harness) starts as a fresh one would.
  void restoreInitialValues();

 protected:
  GameManager() = default;
  virtual ~GameManager() = default;

 private:
  int collectionSelectedItem_ = 0;
  bool navigateFromTitleScene_ = true;
  bool currentSceneIsTitleScene_ = false;
  int countIntersCond1_ = 0;
  int countIntersCond2_ = 0;
  int countIntersCond3_ = 0;
};
