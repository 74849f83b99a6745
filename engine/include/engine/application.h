#pragma once

namespace engine {

/// The game's side of the platform's life cycle. The platform calls
/// `applicationDidFinishLaunching` once; the director calls the other two when the backend
/// reports the application leaving for and returning from the background.
class Application {
 public:
  virtual ~Application() = default;
  /// False when the game cannot start.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
