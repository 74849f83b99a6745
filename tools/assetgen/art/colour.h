#pragma once

#include <cairo.h>
#include <cstdint>

namespace art {

/// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  /// 0xRRGGBB.
  static constexpr Colour hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  /// `t` of the way towards `other` (0 keeps this colour).
  constexpr Colour mix(Colour other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
  }
  constexpr Colour darker(double t) const { return mix({0, 0, 0, a}, t); }
  constexpr Colour lighter(double t) const { return mix({1, 1, 1, a}, t); }
  constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }

  void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

/// The house palette: every picture takes its colours from here, so the pack looks of a piece.
namespace ink {
inline constexpr Colour kOutline = Colour::hex(0x4a2c17);  ///< warm dark brown line of everything
/// The house white is a warm paper white: pure white on a screen is left for what nothing
/// painted (a bare white layer), which the screen tests look for.
inline constexpr Colour kWhite = Colour::hex(0xfffdf8);
inline constexpr Colour kCream = Colour::hex(0xfff6e0);
inline constexpr Colour kBatter = Colour::hex(0xf2b84b);
inline constexpr Colour kBatterLight = Colour::hex(0xffe08a);
inline constexpr Colour kBatterDark = Colour::hex(0xd98c2b);
inline constexpr Colour kKetchup = Colour::hex(0xe8432e);
inline constexpr Colour kMustard = Colour::hex(0xffd23f);
inline constexpr Colour kStick = Colour::hex(0xe9c98f);
inline constexpr Colour kOil = Colour::hex(0xf6a623);
inline constexpr Colour kSky = Colour::hex(0x8fd6ff);
inline constexpr Colour kSkyDeep = Colour::hex(0x4fb3f0);
inline constexpr Colour kGrass = Colour::hex(0x8ad65a);
inline constexpr Colour kPink = Colour::hex(0xff8fb5);
inline constexpr Colour kRed = Colour::hex(0xe83b3b);
inline constexpr Colour kOrange = Colour::hex(0xff9a2e);
inline constexpr Colour kYellow = Colour::hex(0xffd84a);
inline constexpr Colour kGreen = Colour::hex(0x5cc45a);
inline constexpr Colour kBlue = Colour::hex(0x4aa3ff);
inline constexpr Colour kNavy = Colour::hex(0x2f4a8a);
inline constexpr Colour kPurple = Colour::hex(0xa66be0);
inline constexpr Colour kGold = Colour::hex(0xffc928);
inline constexpr Colour kGoldDeep = Colour::hex(0xe09a12);
inline constexpr Colour kGrey = Colour::hex(0x9aa0a8);
inline constexpr Colour kChocolate = Colour::hex(0x6b3e23);
inline constexpr Colour kBlush = Colour::hex(0xff7f9e, 0.55);
}  // namespace ink

}  // namespace art
