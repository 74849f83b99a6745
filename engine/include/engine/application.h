#pragma once

namespace engine {

/// The game's side of the platform's life cycle. The platform calls
/// `applicationDidFinishLaunching` once; the director calls the others when the backend
/// reports the application leaving for and returning from the background, or asked to quit.
class Application {
 public:
  virtual ~Application() = default;
  /// False when the game cannot start.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  /// The player asked to quit (closed the window): true to end now, false to keep running,
  /// having told the player why.
  virtual bool applicationShouldQuit() { return true; }
};

}  // namespace engine
