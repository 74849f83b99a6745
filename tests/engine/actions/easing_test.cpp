/*
 * Checks the easing curves as plain functions of time, with no node or action involved. Each table
 * row gives a curve, its name and one point whose value is known, and the parameterized test runs
 * once per row to check both ends and that point. Two further tests compare values across the
 * range: in-out curves with their own other half, and in curves with their out partners. These
 * catch errors away from the one tabulated point.
 */
#include "engine/easing_curves.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {
namespace {

using Curve = float (*)(float);

// A table row holds a pointer to a function of one float, so the exponent is fixed at 3 here.
// rateOut3(0.125) is the cube root, 0.5; rateInOut3(0.25) is 0.5 * 0.5^3 = 0.0625.
float rateIn3(float t) { return easing::rateIn(t, 3); }
float rateOut3(float t) { return easing::rateOut(t, 3); }
float rateInOut3(float t) { return easing::rateInOut(t, 3); }
float elasticIn(float t) { return easing::elasticIn(t); }
float elasticOut(float t) { return easing::elasticOut(t); }
float elasticInOut(float t) { return easing::elasticInOut(t); }

struct CurveCase {
  const char* name;
  Curve curve;
  float at;         ///< a point inside the curve
  double expected;  ///< worked out by hand from the curve's definition
  // Set for the curves that the point symmetry test takes; it skips the other rows.
  bool inOut;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

// Points chosen where the value is known in closed form: cos(pi/4), 2^-5, sin(pi/6) ...
const CurveCase kCurves[] = {
    {"SineIn", easing::sineIn, 0.5f, 1 - 0.70710678, false},
    {"SineOut", easing::sineOut, 0.5f, 0.70710678, false},
    {"SineInOut", easing::sineInOut, 0.25f, 0.5 * (1 - 0.70710678), true},
    {"QuadIn", easing::quadIn, 0.5f, 0.25, false},
    {"QuadOut", easing::quadOut, 0.5f, 0.75, false},
    {"QuadInOut", easing::quadInOut, 0.25f, 0.125, true},
    {"RateIn3", rateIn3, 0.5f, 0.125, false},
    {"RateOut3", rateOut3, 0.125f, 0.5, false},
    {"RateInOut3", rateInOut3, 0.25f, 0.0625, true},
    {"ExponentialIn", easing::exponentialIn, 0.5f, 0.03125, false},
    {"ExponentialOut", easing::exponentialOut, 0.5f, 0.96875, false},
    {"ExponentialInOut", easing::exponentialInOut, 0.25f, 0.015625, true},
    // 0.25 * (2.70158 * 0.5 - 1.70158)
    {"BackIn", easing::backIn, 0.5f, -0.0876975, false},
    {"BackOut", easing::backOut, 0.5f, 1.0876975, false},
    // s = 1.70158 * 1.525: 0.25 * ((s + 1) * 0.5 - s) / 2
    {"BackInOut", easing::backInOut, 0.25f, -0.0996818, true},
    // -2^-5 * sin(-(0.5 + 0.075) * 2 pi / 0.3) = -2^-5 * sin(pi / 6)
    {"ElasticIn", elasticIn, 0.5f, -0.015625, false},
    {"ElasticOut", elasticOut, 0.5f, 1.015625, false},
    // period 0.45: -0.5 * 2^-5 * sin(-0.6125 * 2 pi / 0.45) = 0.015625 * sin(50 degrees)
    {"ElasticInOut", elasticInOut, 0.25f, 0.015625 * 0.76604444, true},
    // second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
    {"BounceOut", easing::bounceOut, 0.5f, 0.765625, false},
    {"BounceIn", easing::bounceIn, 0.5f, 0.234375, false},
    {"BounceInOut", easing::bounceInOut, 0.25f, 0.1171875, true},
};

class EasingCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurve, StartsAtZeroEndsAtOneAndPassesItsKnownPoint) {
  const CurveCase& c = GetParam();
  EXPECT_NEAR(c.curve(0), 0, 1e-6);
  EXPECT_NEAR(c.curve(1), 1, 1e-6);
  EXPECT_NEAR(c.curve(c.at), c.expected, 1e-5);
}

// GoogleTest needs these names to be unique and made of letters and digits, which binds the name
// of any new row.
INSTANTIATE_TEST_SUITE_P(Curves, EasingCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, InOutCurvesArePointSymmetricAboutTheMiddle) {
  for (const CurveCase& c : kCurves) {
    if (!c.inOut) continue;
    // Steps of 1/16 are exact in a float, so t reaches 1 without drift and both ends are compared.
    // QuadInOut gives 0.125 at 0.25, so it must give 0.875 at 0.75.
    for (float t = 0; t <= 1.0f; t += 0.0625f) {
      EXPECT_NEAR(c.curve(1 - t), 1 - c.curve(t), 1e-5) << c.name << " at t = " << t;
    }
  }
}

TEST(Easing, InAndOutOfTheSameFamilyMirrorEachOther) {
  // The rate curves don't belong here: rateOut3 is the inverse of rateIn3, not its mirror.
  // rateOut3(0.125) is 0.5, while 1 - rateIn3(0.875) is about 0.33.
  const std::pair<Curve, Curve> pairs[] = {{easing::sineIn, easing::sineOut},
                                           {easing::quadIn, easing::quadOut},
                                           {easing::exponentialIn, easing::exponentialOut},
                                           {easing::backIn, easing::backOut},
                                           {elasticIn, elasticOut},
                                           {easing::bounceIn, easing::bounceOut}};
  for (const auto& [in, out] : pairs) {
    for (float t = 0.0625f; t < 1.0f; t += 0.0625f) {
      EXPECT_NEAR(out(t), 1 - in(1 - t), 1e-5) << "t = " << t;
    }
  }
}

}  // namespace
}  // namespace engine
