#pragma once

#include <filesystem>
#include <string>

/// What the host is started with: the install settings' values it uses and the data folder.
struct HostStart {
  /// A-POINT paid for a watched rewarded video.
  int videoAmount = 50;
  bool showAdPlaceholders = false;
  /// The network counts as on while this server accepts connections.
  std::string timeServerUrl;
  /// Where the host keeps its files.
  std::filesystem::path dataFolder;
};

/// The host's side of one process of the game: started before the launch, stopped once the
/// game has ended. Main thread only.
class HostSide {
 public:
  virtual ~HostSide() = default;
  virtual void start(const HostStart& start) = 0;
  virtual void stop() = 0;
};
