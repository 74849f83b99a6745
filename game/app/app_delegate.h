#pragma once

#include "app/install_settings.h"
#include "engine/application.h"

#include <cstdint>
#include <optional>
#include <string>

/// The game's side of the platform's life cycle: the platform constructs one and calls
/// `applicationDidFinishLaunching` once per process. It opens the store in the engine's
/// writable data folder, commits it at the end of every frame and on going to the background,
/// and closes it when destroyed. Main thread only.
class AppDelegate : public engine::Application {
 public:
  static constexpr const char* kStoreFileName = "UserDefault.sqlite";
  static constexpr const char* kEnterForegroundEvent = "custom_event_EnterForeground";

  explicit AppDelegate(InstallSettings settings = {});
  ~AppDelegate() override;
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  /// The store file: `kStoreFileName` in the engine's writable data folder.
  static std::string storePath();
  /// The settings of the living application; defaults while there is none.
  static const InstallSettings& installSettings();

 private:
  void applyStoredVolume();

  InstallSettings settings_;
  std::optional<uint64_t> commitObserver_;
};
