#pragma once

#include "engine/node_handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Whether a dialog button goes ahead ("click.wav") or backs out ("click2.wav").
enum class ButtonRole { Confirm, Cancel };

/// One button of a framed dialog: member MM of the dialog's button family, its sound and what
/// it does once the dialog has closed (it may open the next dialog at once).
struct DialogButton {
  int member = 1;
  ButtonRole role = ButtonRole::Confirm;
  std::function<void()> action;
};

/// Everything in which one framed dialog differs from another.
struct AlertDialogSetup {
  std::string tag;
  int zOrder = 0;
  uint8_t dimAlpha = 100;
  /// The fryer's swipe layer, paused while the dialog is open; empty elsewhere.
  engine::NodeHandle pausedWhileOpen;
  /// Vertical scale of the frame's middle piece.
  float stretch = 6;
  std::string title;
  /// "\n" breaks lines.
  std::string body;
  float bodyLineHeight = 50;
  /// Height of the body's centre above the frame's centre, design points.
  float bodyOffsetY = 30;
  /// Horizontal scale of the body text.
  float bodySqueeze = 1;
  /// Button picture family NN: pictures alert_button_NN_MM_off.png and _on.png.
  int buttonFamily = 1;
  /// One to three; more than three are not drawn.
  std::vector<DialogButton> buttons;
  /// Played as the dialog opens; none when empty.
  std::string openSound;
};

/// The one-button notice every reward and information message uses: family 01, line height
/// 50, body 30 above the centre, stretch 6.
AlertDialogSetup okNotice(std::string tag, int zOrder, uint8_t dimAlpha, std::string title,
                          std::string body, std::function<void()> onOk);
