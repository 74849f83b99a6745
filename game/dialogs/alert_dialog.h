#pragma once

#include "dialogs/alert_dialog_setup.h"
#include "dialogs/dialog_overlay.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ImageButton;
class Label;
class Sprite;
}  // namespace engine

/// The game's framed modal dialog: a black veil swallowing every touch, the three-piece frame
/// centred on the screen, a title, a centred body and one to three picture buttons. A button
/// closes the dialog (sound, touches released, overlay removed) and then runs its action.
/// Nothing is animated; the dialog shows up and goes at once.
class AlertDialog : public DialogOverlay {
 public:
  explicit AlertDialog(const AlertDialogSetup& setup);
  std::string className() const override { return "AlertDialog"; }

  /// Builds the dialog on `host` and returns it; null when `host` already shows a dialog of
  /// that tag (the second one would be a twin that nothing could tell apart).
  static AlertDialog* open(engine::Node& host, AlertDialogSetup setup);
  /// The framed dialog of `tag` on `host`, or null.
  static AlertDialog* find(const engine::Node& host, const std::string& tag);
  /// Closes the dialog of `tag` as if its button `index` (0-based) had been tapped.
  static void close(engine::Node& host, const std::string& tag, std::size_t index = 0);

  const std::string& title() const;
  const std::string& body() const;
  std::size_t buttonCount() const { return buttons_.size(); }
  /// Button `index` (0-based, in the order given), or null.
  engine::ImageButton* button(std::size_t index) const;
  /// Runs button `index`'s closing steps and then its action; ignored once closed.
  void press(std::size_t index);

  engine::Sprite& frameMiddle() const { return *middle_; }
  engine::Sprite& frameTop() const { return *top_; }
  engine::Sprite& frameBottom() const { return *bottom_; }
  engine::Label& titleLabel() const { return *title_; }
  engine::Label& bodyLabel() const { return *body_; }

 private:
  void build(const AlertDialogSetup& setup);
  void addButtons(const AlertDialogSetup& setup, engine::Vec2 bottom);

  std::vector<DialogButton> actions_;
  std::vector<engine::ImageButton*> buttons_;  ///< owned as children
  engine::Sprite* middle_ = nullptr;
  engine::Sprite* top_ = nullptr;
  engine::Sprite* bottom_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::Label* body_ = nullptr;
};
