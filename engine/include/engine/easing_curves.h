#pragma once

namespace engine::easing {

// Easing curves: progress t in [0, 1] to eased progress, each with f(0) = 0 and f(1) = 1.
// "In" curves start slowly, "Out" curves end slowly, "InOut" curves do both and are point
// symmetric about (0.5, 0.5). Back and Elastic leave [0, 1] on the way.

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);

/// Power curves: In is t^rate, Out is t^(1/rate), InOut is t^rate on each half.
inline constexpr float kDefaultRate = 2.0f;
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

/// Overshoots by pulling back first (In) or going past the end (Out), by the usual 1.70158.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

/// A spring: decaying sine waves of `period` (fraction of the duration).
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.45f;
float elasticIn(float t, float period = kElasticPeriod);
float elasticOut(float t, float period = kElasticPeriod);
float elasticInOut(float t, float period = kElasticInOutPeriod);

/// A ball dropped on the floor, bouncing three times (Out); In is its mirror.
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace engine::easing
