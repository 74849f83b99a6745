/*
 * Simulates a video as a small state machine that moves on by the seconds given to `advance`.
 * Loading leads to ready, playing ends with the reward, and a play request without a loaded video
 * ends in a refusal. `remaining_` counts down the current step, and finishing a step yields one
 * report.
 */
#include "rewarded_video.h"

#include "host_timing.h"

namespace desktop_host {

void RewardedVideo::load() {
  // A playing video is left alone; in the other states the load time starts from the beginning.
  if (state_ == State::Playing) return;
  state_ = State::Loading;
  remaining_ = timing_.loadSeconds;
}

void RewardedVideo::play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Ready) {
    state_ = State::Playing;
    remaining_ = timing_.playSeconds;
  } else {
    // The game muted its music for the video; it needs an answer to bring it back.
    state_ = State::Refusing;
    // Makes the refusal due at the next `advance`, even one of zero seconds; a load under way is
    // given up.
    remaining_ = 0;
  }
}

std::optional<RewardedVideo::Report> RewardedVideo::advance(double seconds) {
  if (state_ == State::None || state_ == State::Ready) return {};
  // One call finishes at most one step, and seconds beyond its end are not carried over to the
  // next.
  remaining_ -= seconds;
  if (remaining_ > kTimerTolerance) return {};
  switch (state_) {
    case State::Loading:
      state_ = State::Ready;
      return Report{0, amount_};
    case State::Playing:
      state_ = State::None;
      return Report{1, amount_};
    case State::Refusing:
      state_ = State::None;
      return Report{2, 0};
    default:
      return {};
  }
}

void RewardedVideo::reset() {
  state_ = State::None;
  remaining_ = 0;
}

}  // namespace desktop_host
