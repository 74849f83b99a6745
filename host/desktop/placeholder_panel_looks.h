#pragma once

#include "engine/geometry.h"

#include <array>

namespace desktop_host {

/// How one placeholder panel looks: where it lies in design points and what it says.
struct PanelLook {
  const char* nodeName;
  engine::Rect area;
  engine::Color4B fill;
  const char* caption;
  float captionSize;
};

/// In the order of `Panel`: the banner along the bottom edge (ad code 1), the icon strip
/// along the top (ad code 2), the full-screen interstitial (ad code 3) and the video player.
/// Banner and icons are thin see-through bands at the very edges, so the game's own bottom
/// strip and the news ticker under the top edge stay readable.
inline constexpr std::array<PanelLook, 4> kPanelLooks = {{
    {"host_ad_banner", {{0, 0}, {640, 22}}, {40, 90, 160, 150}, "AD: banner (placeholder)", 15},
    {"host_ad_icons", {{0, 1114}, {640, 22}}, {40, 140, 90, 150}, "AD: icons (placeholder)", 15},
    {"host_ad_interstitial",
     {{0, 0}, {640, 1136}},
     {20, 20, 60, 235},
     "AD: interstitial (placeholder)",
     28},
    {"host_video",
     {{0, 0}, {640, 1136}},
     {10, 10, 10, 245},
     "AD: rewarded video (placeholder)",
     28},
}};

}  // namespace desktop_host
