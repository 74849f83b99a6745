#pragma once

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/store_problem.h"
#include "state/install_settings.h"
#include "state/store_opening.h"
#include "state/store_saver.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// The game's side of the platform's life cycle: the platform constructs one and calls
/// `applicationDidFinishLaunching` once per process. It takes the engine's writable data
/// folder for itself and opens the store there, saves it at the end of every frame and on
/// going to the background, and closes it when destroyed. A store that cannot be opened is
/// shown to the player, who may try again, start anew or end the game; nothing is played
/// until a store is open. Main thread only.
class AppDelegate : public engine::Application {
 public:
  static constexpr const char* kStoreFileName = "UserDefault.sqlite";
  /// The design area every screen is laid out in, design points.
  static constexpr engine::Size kDesignSize{640, 1136};
  /// The title of the game's window, a build setting (FRYER_WINDOW_NAME).
  static const char* const kWindowTitle;
  /// Seconds between frames.
  static constexpr double kFrameInterval = 1.0 / 60.0;
  /// Frames at most that the window stays black while the first screen's pictures decode.
  static constexpr int kOpeningBlackFrames = 20;

  /// Lists the game's screens in the screen registry, around any a test has put in place or
  /// taken out before (app/screen_list.h).
  explicit AppDelegate(InstallSettings settings = {});
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  /// The launch, in its order: the window (the platform's backend, set on the director
  /// before), frame interval, design size, resource folders,
  /// preloaded music and effects, the host's start-up ad code, the stored volume, the grow
  /// pattern, the three stored arrays, the splash screen, the purchase service; in place of
  /// the last four, the store's problem when it cannot be opened. False only when the platform
  /// gave no window to draw in.
  bool applicationDidFinishLaunching() override;
  /// Stops the frame loop and silences music and effects; the store is saved.
  void applicationDidEnterBackground() override;
  /// Restarts the frame loop, applies the stored volume and broadcasts
  /// `AppEvent::kEnterForeground`.
  void applicationWillEnterForeground() override;
  /// Saves first, waiting for a held store as long as opening does; a save that still fails
  /// is told to the player and holds the quit until it is asked again.
  bool applicationShouldQuit() override;

  /// The store file: `kStoreFileName` in the engine's writable data folder.
  static std::string storePath();
  /// True once the store is open and the game has begun.
  bool hasStore() const { return hasStore_; }
  /// This device's game was taken by another device: its store is set aside under a dated
  /// name, and the game starts anew from the splash screen on a new store that keeps only what
  /// belongs to the device (clock anchors, notification moment, purchase ledger).
  static void startAnewAfterMove();

 private:
  static bool hasWindow();
  void startGame();
  void showStoreProblem(const engine::StoreProblem& problem);
  void whenStoreOpens(std::optional<engine::StoreProblem> problem);
  static void addResourceFolders();
  static void preloadSounds();
  static void drawGrowPatternOnce();
  static void createStoredArrays();

  InstallSettings settings_;
  StoreOpening storeOpening_;
  StoreSaver saver_;
  bool hasStore_ = false;
};
