/*
 * Builds a framed modal dialog on a host node and carries it through to the chosen button's
 * action. Opening attaches the veil first, then adds the frame pieces and buttons as its children,
 * and finally plays the opening sound. A tap and a close from code end in the same press step,
 * which dismisses the overlay before it runs the action. The sprite, label and button pointers are
 * filled in only after attaching.
 */
#include "dialogs/alert_dialog.h"

#include "dialogs/alert_frame.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/tree_walk_scope.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostButtons = 3;

const char* soundOf(ButtonRole role) {
  return role == ButtonRole::Cancel ? "click2.wav" : "click.wav";
}

OverlaySetup overlayOf(const AlertDialogSetup& setup) {
  return {setup.tag, setup.zOrder, setup.dimAlpha, setup.pausedWhileOpen};
}

}  // namespace

AlertDialogSetup okNotice(std::string tag, int zOrder, uint8_t dimAlpha, std::string title,
                          std::string body, std::function<void()> onOk) {
  AlertDialogSetup setup;
  setup.tag = std::move(tag);
  setup.zOrder = zOrder;
  setup.dimAlpha = dimAlpha;
  setup.title = std::move(title);
  setup.body = std::move(body);
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, std::move(onOk)}};
  return setup;
}

AlertDialog::AlertDialog(const AlertDialogSetup& setup) : DialogOverlay(overlayOf(setup)) {}

AlertDialog* AlertDialog::open(engine::Node& host, AlertDialogSetup setup) {
  // The base refuses a tag already taken on the host; the new dialog is then dropped unbuilt and
  // no sound plays. The downcast holds because attach hands back the very object it was given.
  auto* dialog =
      static_cast<AlertDialog*>(attach(host, std::make_unique<AlertDialog>(setup), setup.zOrder));
  if (dialog == nullptr) return nullptr;
  dialog->build(setup);
  if (!setup.openSound.empty())
    engine::audio().playEffect(setup.openSound, false, 1.0f, 0.0f, 1.0f);
  return dialog;
}

AlertDialog* AlertDialog::find(const engine::Node& host, const std::string& tag) {
  return dynamic_cast<AlertDialog*>(host.getChildByName(tag));
}

void AlertDialog::close(engine::Node& host, const std::string& tag, std::size_t index) {
  if (AlertDialog* dialog = find(host, tag)) dialog->press(index);
}

void AlertDialog::build(const AlertDialogSetup& setup) {
  const AlertFrame frame = AlertFrame::addTo(*this, setup);
  middle_ = frame.middle;
  top_ = frame.top;
  bottom_ = frame.bottom;
  title_ = frame.title;
  body_ = frame.body;
  addButtons(setup, bottom_->position());
}

void AlertDialog::addButtons(const AlertDialogSetup& setup, engine::Vec2 bottom) {
  // Actions and buttons are cut to the same length, so an index means the same entry in both
  // lists; of five buttons given, the first three are kept.
  const std::size_t count = std::min(setup.buttons.size(), kMostButtons);
  actions_.assign(setup.buttons.begin(), setup.buttons.begin() + static_cast<long>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const int member = actions_[i].member;
    auto& button = add(engine::ImageButton::create(
        AlertFrame::buttonPicture(setup.buttonFamily, member, false),
        AlertFrame::buttonPicture(setup.buttonFamily, member, true), [this, i] { press(i); }));
    button.setPosition(bottom + AlertFrame::buttonOffset(count, i));
    buttons_.push_back(&button);
  }
}

const std::string& AlertDialog::title() const { return title_->string(); }

const std::string& AlertDialog::body() const { return body_->string(); }

engine::ImageButton* AlertDialog::button(std::size_t index) const {
  return index < buttons_.size() ? buttons_[index] : nullptr;
}

void AlertDialog::press(std::size_t index) {
  // Dismissing clears the open state, so a second press is ignored instead of reaching an action
  // that has already been moved out.
  if (!isOpen() || index >= actions_.size()) return;
  const engine::TreeWalkScope keepAliveUntilDone;
  // Taken before the overlay goes: the action outlives this dialog and may open the next one.
  DialogButton chosen = std::move(actions_[index]);
  dismiss(soundOf(chosen.role));
  if (chosen.action) chosen.action();
}
