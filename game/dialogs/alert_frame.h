#pragma once

#include "dialogs/alert_dialog_setup.h"
#include "engine/geometry.h"

#include <cstddef>
#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

/// The pieces of the dialog frame, drawn onto any node: an overlay (AlertDialog) or a screen
/// that shows the frame on itself. The frame is always centred on the design screen.
struct AlertFrame {
  static constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
  static constexpr engine::Vec2 kCentre{320, 568};

  engine::Sprite* middle = nullptr;
  engine::Sprite* top = nullptr;
  engine::Sprite* bottom = nullptr;
  engine::Label* title = nullptr;
  engine::Label* body = nullptr;

  /// Adds the middle piece (stretched vertically only), the top and bottom pieces on its upper
  /// and lower edges, the title and the body, in that order, as children of `onto`. The
  /// buttons are the caller's.
  static AlertFrame addTo(engine::Node& onto, const AlertDialogSetup& look);
  /// Where button `index` (0-based) of `count` sits, as an offset from the bottom piece's
  /// position: one centred, two side by side, three stacked top to bottom.
  static engine::Vec2 buttonOffset(std::size_t count, std::size_t index);
  /// The picture alert_button_NN_MM_off.png, or its _on.png twin for the pressed state.
  static std::string buttonPicture(int family, int member, bool pressed);
};
