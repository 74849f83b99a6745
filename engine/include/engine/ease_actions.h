#pragma once

#include "engine/action.h"
#include "engine/easing_curves.h"

#include <memory>

namespace engine {

/// Runs a timed action with its progress reshaped by an easing curve (see easing_curves.h); lasts
/// as long as the action and ends, like it, exactly at its final value.
/// `EaseSineIn::create(ScaleTo::create(0.5f, 0.8f))`, `EaseOut::create(MoveBy::create(...), 3)`.
class ActionEase : public FiniteTimeAction {
 public:
  void update(float t) override;

 protected:
  explicit ActionEase(std::unique_ptr<FiniteTimeAction> action);
  virtual float ease(float t) const = 0;
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  std::unique_ptr<FiniteTimeAction> action_;
};

/// An ease by a fixed curve.
template <float (*Curve)(float)>
class EaseBy final : public ActionEase {
 public:
  explicit EaseBy(std::unique_ptr<FiniteTimeAction> action) : ActionEase(std::move(action)) {}
  static std::unique_ptr<EaseBy> create(std::unique_ptr<FiniteTimeAction> action) {
    return std::make_unique<EaseBy>(std::move(action));
  }

 protected:
  float ease(float t) const override { return Curve(t); }
};

/// An ease by a curve with one parameter (a power rate, an elastic period). The default is
/// named by reference: the browser's compiler takes no float as a template argument.
template <float (*Curve)(float, float), const float& kDefaultParameter>
class EaseByTuned final : public ActionEase {
 public:
  EaseByTuned(std::unique_ptr<FiniteTimeAction> action, float parameter)
      : ActionEase(std::move(action)), parameter_(parameter) {}
  static std::unique_ptr<EaseByTuned> create(std::unique_ptr<FiniteTimeAction> action,
                                             float parameter = kDefaultParameter) {
    return std::make_unique<EaseByTuned>(std::move(action), parameter);
  }

 protected:
  float ease(float t) const override { return Curve(t, parameter_); }

 private:
  float parameter_;
};

/// Power eases: `rate` is the exponent (default 2).
using EaseIn = EaseByTuned<&easing::rateIn, easing::kDefaultRate>;
using EaseOut = EaseByTuned<&easing::rateOut, easing::kDefaultRate>;
using EaseInOut = EaseByTuned<&easing::rateInOut, easing::kDefaultRate>;

using EaseSineIn = EaseBy<&easing::sineIn>;
using EaseSineOut = EaseBy<&easing::sineOut>;
using EaseSineInOut = EaseBy<&easing::sineInOut>;

using EaseQuadIn = EaseBy<&easing::quadIn>;
using EaseQuadOut = EaseBy<&easing::quadOut>;
using EaseQuadInOut = EaseBy<&easing::quadInOut>;

using EaseExponentialIn = EaseBy<&easing::exponentialIn>;
using EaseExponentialOut = EaseBy<&easing::exponentialOut>;
using EaseExponentialInOut = EaseBy<&easing::exponentialInOut>;

using EaseBackIn = EaseBy<&easing::backIn>;
using EaseBackOut = EaseBy<&easing::backOut>;
using EaseBackInOut = EaseBy<&easing::backInOut>;

/// Elastic eases: the parameter is the period (fraction of the duration).
using EaseElasticIn = EaseByTuned<&easing::elasticIn, easing::kElasticPeriod>;
using EaseElasticOut = EaseByTuned<&easing::elasticOut, easing::kElasticPeriod>;
using EaseElasticInOut = EaseByTuned<&easing::elasticInOut, easing::kElasticInOutPeriod>;

using EaseBounceIn = EaseBy<&easing::bounceIn>;
using EaseBounceOut = EaseBy<&easing::bounceOut>;
using EaseBounceInOut = EaseBy<&easing::bounceInOut>;

}  // namespace engine
