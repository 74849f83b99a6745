#pragma once

#include "app/app_delegate.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/device.h"
#include "engine/purchase_service.h"
#include "native/host_side.h"
#include "state/install_settings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

/// What one program starts the game with, parsed once: where the resources are, the data
/// folder (the store, the test store's ledger, the host's files) and the install settings.
struct StartOptions {
  std::filesystem::path resourceFolder;
  std::filesystem::path dataFolder;
  InstallSettings settings;
};

/// What a platform brings for the game to run on; each program makes its own.
struct PlatformPieces {
  /// Where the game draws; required.
  std::unique_ptr<engine::Backend> backend;
  /// The sound of each process of the game; unset or null: silence.
  std::function<std::unique_ptr<engine::AudioEngine>()> makeAudio;
  /// The purchase service, given the path of its ledger in the data folder; unset: the
  /// engine's default.
  std::function<std::unique_ptr<engine::PurchaseService>(const std::string& ledgerPath)>
      makePurchases;
  /// Where vibrations and opened URLs go; null: the desktop's own.
  std::unique_ptr<engine::DeviceSink> device;
  /// The host of the bridge, started with each process; null: none.
  HostSide* host = nullptr;
  /// Whether the log's lines are kept in memory (the harness reads them); a program that
  /// may run for days keeps none.
  bool keepsLog = false;
};

/// What a player's device gives the game: `backend`, the sound card (silence without one),
/// the test store's own panel for purchases and `host`; none of it keeps a record.
PlatformPieces playerPieces(std::unique_ptr<engine::Backend> backend, HostSide* host);

/// The game on a platform: the pieces are installed in the engine for as long as this object
/// lives, and the game's process is started on them (`launch`) and ended (`end`), once by a
/// program, as often as it likes by the harness. Main thread only.
class GameStartup {
 public:
  GameStartup(StartOptions options, PlatformPieces pieces);
  /// Ends a running process with its store committed, then takes the pieces out of the engine.
  ~GameStartup();
  GameStartup(const GameStartup&) = delete;
  GameStartup& operator=(const GameStartup&) = delete;

  /// Starts the game's process as the platform does: fresh audio, the host started, the
  /// application launched. False when the application did not finish launching; the process
  /// has then ended.
  bool launch();
  /// Ends the process: the store's pending writes committed (`commitStore`) or lost as in a
  /// crash, every object of the game destroyed, the store closed, the host stopped.
  void end(bool commitStore);
  bool isRunning() const { return app_ != nullptr; }
  /// The running application, or null.
  AppDelegate* app() const { return app_.get(); }

  engine::Backend& backend() const { return *pieces_.backend; }
  const StartOptions& options() const { return options_; }
  /// The settings the next launch uses.
  InstallSettings& settings() { return options_.settings; }

 private:
  HostStart hostStart() const;

  StartOptions options_;
  PlatformPieces pieces_;
  std::unique_ptr<AppDelegate> app_;
};
