/*
 * Shows a failed connection as a notice with a single retry button. The texts and measures go into
 * an AlertDialogSetup, from which AlertFrame builds the frame. The button is placed from the
 * position of the frame's bottom piece, so the frame has to be built first. A press replaces this
 * scene with a new ConnectScene.
 */
#include "screens/connect_error_scene.h"

#include "dialogs/alert_frame.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_scene.h"
#include "screens/connect_scene.h"
#include "screens/screen_texts.h"

namespace {

AlertDialogSetup errorNotice() {
  AlertDialogSetup look;
  look.stretch = 6;
  look.title = ScreenText::kConnectErrorTitle;
  look.body = ScreenText::kConnectErrorBody;
  look.bodyLineHeight = 40;
  look.bodyOffsetY = 40;
  return look;
}

}  // namespace

ConnectErrorScene::ConnectErrorScene() {
  ScreenBackdrop::addTo(*this);
  // The frame sits on the screen itself: nothing lies below it to be dimmed or blocked.
  const AlertFrame frame = AlertFrame::addTo(*this, errorNotice());
  auto& button = add(engine::ImageButton::create(AlertFrame::buttonPicture(1, 1, false),
                                                 AlertFrame::buttonPicture(1, 1, true),
                                                 [this] { menuRetry(); }));
  button.setName(kButtonName);
  button.setPosition(frame.bottom->position() + AlertFrame::buttonOffset(1, 0));
}

std::unique_ptr<engine::Scene> ConnectErrorScene::createScene() {
  return makeScreenScene<ConnectErrorScene>();
}

void ConnectErrorScene::menuRetry() {
  engine::audio().playEffect("click.wav");
  // The scene is created directly and not looked up by name, so a retry does not depend on what
  // ScreenRegistry lists.
  ScreenChange::toScene(ConnectScene::createScene());
}
