#pragma once

#include <optional>

namespace desktop_host {

/// A rewarded-video ad as a phone's ad service runs it: asked to load, it becomes ready after
/// a while and says what it will pay; asked to play when ready, it plays for a while and then
/// pays; asked to play when nothing is ready, it reports at once that the video did not
/// complete. Driven by `advance` on the main thread; time in seconds.
class RewardedVideo {
 public:
  struct Timing {
    double loadSeconds = 1.0;
    double playSeconds = 3.0;
  };
  /// What the host reports back: code 0 ready and 1 watched (both with the amount), 2 not
  /// completed.
  struct Report {
    int code = 0;
    int amount = 0;
    friend bool operator==(const Report&, const Report&) = default;
  };

  /// `amount`: A-POINT paid for one watched video.
  RewardedVideo(Timing timing, int amount) : timing_(timing), amount_(amount) {}

  /// Host code 1: load one (again); a video that is playing goes on playing.
  void load();
  /// Host code 2: play the loaded video, or report that none was ready.
  void play();
  bool isPlaying() const { return state_ == State::Playing; }
  /// Moves time on by `seconds`; the report due by then, if any.
  std::optional<Report> advance(double seconds);
  /// Forgets any video (the process ends).
  void reset();

 private:
  enum class State { None, Loading, Ready, Playing, Refusing };

  Timing timing_;
  State state_ = State::None;
  double remaining_ = 0;
  int amount_ = 0;
};

}  // namespace desktop_host
