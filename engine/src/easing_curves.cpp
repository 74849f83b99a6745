/*
 * Maps progress t in 0 to 1 to eased progress with pure functions that hold no state. The InOut
 * forms join two half-height curves at t = 0.5. The back and elastic curves leave the 0 to 1 range
 * on the way, so callers must accept values outside it.
 */
#include "engine/easing_curves.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
/// The overshoot scaled so that each half of InOut overshoots as much as In and Out do.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

/// The Out curve of a bounce, shared by In and InOut.
float bounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

}  // namespace

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

float quadIn(float t) { return t * t; }
float quadOut(float t) { return t * (2 - t); }
float quadInOut(float t) {
  if (t < 0.5f) return 2 * t * t;
  const float u = 2 - 2 * t;
  return 1 - u * u / 2;
}

float rateIn(float t, float rate) { return std::pow(t, rate); }
// This is the inverse of rateIn, not its mirror image: with rate 2, 0.25 gives 0.5. The rate must
// not be 0.
float rateOut(float t, float rate) { return std::pow(t, 1 / rate); }
float rateInOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1 - 0.5f * std::pow(2 - t, rate);
}

// The formula gives 2^-10, about 0.001, at t = 0, so that end is set exactly.
float exponentialIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
float exponentialInOut(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
  return (2 - std::exp2(10 - 20 * t)) / 2;
}

// The curve first dips below 0: t = 0.5 gives about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float backOut(float t) {
  t -= 1;
  return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float backInOut(float t) {
  constexpr float s = kBackInOutOvershoot;
  t *= 2;
  if (t < 1) return t * t * ((s + 1) * t - s) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s) + 2) / 2;
}

float elasticIn(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // A quarter-period shift puts the sine at -1 where the decay factor is 1, so the wave meets its
  // endpoint without a jump. The period must not be 0.
  const float shift = period / 4;
  t -= 1;
  return -std::exp2(10 * t) * std::sin((t - shift) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float shift = period / 4;
  return std::exp2(-10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float shift = period / 4;
  t = 2 * t - 1;
  const float wave = std::sin((t - shift) * 2 * kPi / period);
  if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
  return 0.5f * std::exp2(-10 * t) * wave + 1;
}

float bounceIn(float t) { return 1 - bounce(1 - t); }
float bounceOut(float t) { return bounce(t); }
float bounceInOut(float t) {
  // The first half is the mirrored bounce at half height, the second the plain one raised by 0.5;
  // both give 0.5 in the middle.
  if (t < 0.5f) return (1 - bounce(1 - 2 * t)) / 2;
  return (1 + bounce(2 * t - 1)) / 2;
}

}  // namespace engine::easing
