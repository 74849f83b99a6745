#include "settings/transfer_panel.h"

#include "dialogs/alert_frame.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/text_entry.h"
#include "engine/text_field.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "settings/settings_texts.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "state/transfer_client.h"
#include "state/transfer_record.h"

#include <cstdio>

namespace {

constexpr const char* kLogTag = "TransferPanel";
constexpr int kButtonFamily = 10;
constexpr float kStretch = 12;
constexpr int kPanelZ = 5;
constexpr size_t kCodeFieldLength = 11;
constexpr size_t kPasswordLength = 16;
constexpr size_t kPasswordMinimum = 4;
constexpr engine::Size kFieldSize{420, 70};
constexpr engine::Color3B kTextColour{255, 246, 228};
constexpr engine::Color3B kWarningColour{255, 150, 120};

// Members of the panel's button family.
enum Member {
  kMakeCode = 1,
  kTake = 2,
  kClose = 3,
  kCopy = 4,
  kBack = 5,
  kMake = 6,
  kNext = 7,
  kCancel = 8,
  kTakeNow = 9,
  kOk = 10,
};

size_t characterCount(const std::string& text) {
  size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
  return count;
}

bool isCodeCharacter(std::string_view character) {
  if (character.size() != 1) return false;
  const char c = character[0];
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
}

std::string groupedCode(const std::string& code) {
  return code.size() == 10 ? code.substr(0, 5) + "-" + code.substr(5) : code;
}

std::string dayOf(int64_t unixSeconds) {
  const std::tm when = engine::DeviceClock::localTime(unixSeconds);
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", when.tm_year + 1900, when.tm_mon + 1,
                when.tm_mday);
  return text;
}

// The texts' formats filled in; the values are never formats themselves.
template <typename... Values>
std::string filled(const char* format, const Values&... values) {
  const int length = std::snprintf(nullptr, 0, format, values...);
  std::string text(static_cast<size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

void playConfirm() { engine::audio().playEffect("click.wav"); }
void playCancel() { engine::audio().playEffect("click2.wav"); }

}  // namespace

TransferPanel::TransferPanel() : DialogOverlay({kTag, kPanelZ, 100, {}}) {
  AlertDialogSetup look;
  look.stretch = kStretch;
  look.title = SettingsText::kTransferTitle;
  const AlertFrame frame = AlertFrame::addTo(*this, look);
  bottom_ = frame.bottom->position();
  contents_ = &add(std::make_unique<engine::Node>(), 1);
  showMenu();
}

TransferPanel* TransferPanel::open(engine::Node& host) {
  return static_cast<TransferPanel*>(attach(host, std::make_unique<TransferPanel>(), kPanelZ));
}

void TransferPanel::clear() {
  engine::TextEntry::instance().stop();
  passwordField_ = nullptr;
  codeField_ = nullptr;
  contents_->removeAllChildren();
}

engine::Label& TransferPanel::addText(const std::string& text, float y, float size) {
  auto& label = contents_->add(engine::Label::createWithTTF(
      text, AlertFrame::kFont, size, {}, engine::TextAlign::Center, size * 1.4f));
  label.setPosition(320, y);
  label.setColor(kTextColour);
  return label;
}

engine::TextField& TransferPanel::addField(const char* name, float y, size_t maxCharacters) {
  auto& frame = contents_->add(engine::ImageButton::create("button00_off.png", {}));
  frame.setPosition(320, y);
  frame.setScaleX(kFieldSize.width / 520.0f);
  auto& field = contents_->add(
      std::make_unique<engine::TextField>(kFieldSize, AlertFrame::kFont, 34, maxCharacters), 2,
      name);
  field.setPosition(320, y);
  frame.setCallback([handle = field.handle()] {
    if (auto* typed = handle.as<engine::TextField>()) typed->beginTyping();
  });
  return field;
}

void TransferPanel::addButton(int member, const char* name, engine::Vec2 position,
                              std::function<void()> tap) {
  auto& button =
      contents_->add(engine::ImageButton::create(
                         AlertFrame::buttonPicture(kButtonFamily, member, false),
                         AlertFrame::buttonPicture(kButtonFamily, member, true), std::move(tap)),
                     1, name);
  button.setPosition(position);
}

void TransferPanel::addBottomButtons(int goMember, std::function<void()> go, int backMember,
                                     std::function<void()> back) {
  if (!go) {
    addButton(backMember, backMember == kClose ? kCloseName : kBackName,
              bottom_ + AlertFrame::buttonOffset(1, 0), std::move(back));
    return;
  }
  addButton(goMember, kGoName, bottom_ + AlertFrame::buttonOffset(2, 0), std::move(go));
  addButton(backMember, kBackName, bottom_ + AlertFrame::buttonOffset(2, 1), std::move(back));
}

void TransferPanel::showMenu() {
  clear();
  addText(SettingsText::kTransferIntro, 790);
  const auto issued = transfer_record::issued();
  if (issued && issued->expires > engine::DeviceClock::now()) {
    addText(filled(SettingsText::kIssuedCode, groupedCode(issued->code).c_str(),
                   dayOf(issued->expires).c_str()),
            690, 26);
  }
  addButton(kMakeCode, kIssueName, {320, 560}, [this] {
    playConfirm();
    showIssueForm();
  });
  addButton(kTake, kTakeName, {320, 440}, [this] {
    playConfirm();
    code_.clear();
    showTakeForm();
  });
  addBottomButtons(0, nullptr, kClose, [this] { close(); });
}

void TransferPanel::showIssueForm() {
  clear();
  addText(SettingsText::kChoosePassword, 790);
  passwordField_ = &addField(kPasswordName, 700, kPasswordLength);
  passwordField_->setHint(SettingsText::kTapToType);
  addText(SettingsText::kPasswordUse, 580, 24);
  addText(SettingsText::kNewCodeReplaces, 470, 24);
  addBottomButtons(
      kMake, [this] { issue(); }, kBack,
      [this] {
        playCancel();
        showMenu();
      });
  passwordField_->beginTyping();
}

void TransferPanel::issue() {
  const std::string password = passwordField_ ? passwordField_->text() : "";
  if (characterCount(password) < kPasswordMinimum) {
    playCancel();
    addText(SettingsText::kPasswordTooShort, 640, 24).setColor(kWarningColour);
    return;
  }
  playConfirm();
  password_ = password;
  const std::string key = keyForNewCode();
  const auto previous = transfer_record::issued();
  const std::string body =
      transfer_client::issueBody(password_, store_snapshot::make(engine::KvStore::shared()), key,
                                 previous ? previous->code : "", previous ? previous->key : "");
  showWaiting();
  transfer_client::post(serviceUrl(), "issue", body, [handle = handle()](const auto& answer) {
    auto* panel = handle.template as<TransferPanel>();
    if (!panel) return;
    if (answer.status != 201) {
      panel->showMessage(messageFor(answer.error(), answer.status), [panel] { panel->showMenu(); });
      return;
    }
    transfer_record::setIssued(transfer_record::Issued{
        answer.text("code"), answer.text("key"), answer.number("made"), answer.number("expires")});
    transfer_record::setIssuingKey("");
    engine::KvStore::shared().commit();
    panel->showIssued(answer.text("code"), answer.number("expires"), panel->password_);
  });
}

// Saved before it is sent: a code made while the answer is lost is found again by it, at the
// next start or by the next try, which renews that code rather than making another.
std::string TransferPanel::keyForNewCode() {
  std::string key = transfer_record::issuingKey();
  if (key.empty()) {
    key = transfer_client::newSecret();
    transfer_record::setIssuingKey(key);
  }
  if (!engine::KvStore::shared().commit()) {
    engine::log(kLogTag, "the new code's key waits for the next commit");
  }
  return key;
}

void TransferPanel::showIssued(const std::string& code, int64_t expires,
                               const std::string& password) {
  clear();
  addText(SettingsText::kCodeHeading, 830, 26);
  addText(groupedCode(code), 770, 52).setName(kShownCodeName);
  addText(filled(SettingsText::kShownPassword, password.c_str()), 695, 30);
  addText(filled(SettingsText::kCodeExpiry, dayOf(expires).c_str()), 640, 26);
  addText(SettingsText::kNoteThem, 550, 24);
  // The clipboard shows nothing by itself: the player is told the copy was made, or not.
  auto copied = addText("", 372, 24).handle();
  addButton(kCopy, kCopyName, {320, 440}, [code, copied] {
    playConfirm();
    const bool done = engine::Device::copyText(groupedCode(code));
    if (auto* said = copied.as<engine::Label>()) {
      said->setString(done ? SettingsText::kCodeCopied : SettingsText::kCodeNotCopied);
    }
  });
  password_.clear();
  addBottomButtons(0, nullptr, kClose, [this] { close(); });
}

void TransferPanel::showTakeForm() {
  clear();
  addText(SettingsText::kCodeLabel, 820);
  codeField_ = &addField(kCodeName, 745, kCodeFieldLength);
  codeField_->setFilter(isCodeCharacter);
  codeField_->setHint(SettingsText::kTapToType);
  addText(SettingsText::kPasswordLabel, 650);
  passwordField_ = &addField(kPasswordName, 575, kPasswordLength);
  passwordField_->setHint(SettingsText::kTapToType);
  codeField_->setOnEnter([this] {
    if (passwordField_) passwordField_->beginTyping();
  });
  addBottomButtons(
      kNext, [this] { peek(); }, kBack,
      [this] {
        playCancel();
        showMenu();
      });
  // Back from a refusal, the code typed stays for the player to mend or keep.
  codeField_->setText(code_);
  if (code_.empty()) {
    codeField_->beginTyping();
  } else {
    passwordField_->beginTyping();
  }
}

void TransferPanel::peek() {
  playConfirm();
  code_ = codeField_ ? codeField_->text() : "";
  password_ = passwordField_ ? passwordField_->text() : "";
  showWaiting();
  transfer_client::post(serviceUrl(), "peek", transfer_client::takeBody(code_, password_, ""),
                        [handle = handle()](const auto& answer) {
                          auto* panel = handle.template as<TransferPanel>();
                          if (!panel) return;
                          auto back = [panel] { panel->showTakeForm(); };
                          if (answer.status != 200) {
                            panel->showMessage(messageFor(answer.error(), answer.status), back);
                            return;
                          }
                          auto checked = store_snapshot::check(answer.member("snapshot"));
                          if (!checked) {
                            panel->showMessage(SettingsText::kUnreadableGame, back);
                            return;
                          }
                          panel->showSummary(*checked, answer.number("made"));
                        });
}

void TransferPanel::showSummary(const store_snapshot::Checked& checked, int64_t made) {
  clear();
  taken_ = checked;
  const store_snapshot::Summary summary = store_snapshot::summarise(checked);
  addText(SettingsText::kTakeQuestion, 830, 30);
  addText(filled(SettingsText::kTakenSummary, summary.level, summary.apoint, summary.collection,
                 summary.wallpapers, dayOf(made).c_str()),
          660, 28)
      .setName(kMessageName);
  engine::log(kLogTag, "taking LEVEL " + std::to_string(summary.level) + ", A-POINT " +
                           std::to_string(summary.apoint) + ", collection " +
                           std::to_string(summary.collection) + ", wallpapers " +
                           std::to_string(summary.wallpapers) + ", made " + dayOf(made));
  addText(SettingsText::kOverwriteWarning, 470, 24).setColor(kWarningColour);
  addBottomButtons(
      kTakeNow, [this] { reserve(); }, kCancel,
      [this] {
        playCancel();
        taken_.reset();
        showMenu();
      });
}

void TransferPanel::reserve() {
  playConfirm();
  // Asked again for the same code (an answer lost), the same hold is taken up again.
  if (reservation_.empty() || reservedCode_ != code_) {
    reservation_ = transfer_client::newSecret();
    reservedCode_ = code_;
  }
  showWaiting();
  transfer_client::post(serviceUrl(), "reserve",
                        transfer_client::takeBody(code_, password_, reservation_),
                        [handle = handle()](const auto& answer) {
                          auto* panel = handle.template as<TransferPanel>();
                          if (!panel) return;
                          if (answer.status != 200) {
                            panel->showMessage(messageFor(answer.error(), answer.status),
                                               [panel] { panel->showTakeForm(); });
                            return;
                          }
                          panel->writeAndConfirm();
                        });
}

// The game and the note of the confirmation still owed go in one commit: killed after it, the
// next start confirms; killed before it, nothing was written and the hold runs out. The note
// keeps this device's own game, for a taking the service refuses.
void TransferPanel::writeAndConfirm() {
  engine::KvStore& store = engine::KvStore::shared();
  transfer_record::Pending note{code_, reservation_, store_snapshot::make(store),
                                transfer_record::issued()};
  store_snapshot::write(*taken_, store);
  transfer_record::setIssued(std::nullopt);
  transfer_record::setPending(note);
  if (!store.commit()) engine::log(kLogTag, "the taken game waits for the next commit");
  engine::log(kLogTag, "the game of code " + code_ + " is written; confirming");
  password_.clear();
  transfer_client::post(serviceUrl(), "confirm",
                        transfer_client::codeAndSecretBody(code_, "reservation", reservation_),
                        [handle = handle()](const auto& answer) {
                          auto* panel = handle.template as<TransferPanel>();
                          if (!panel) return;
                          const auto settled =
                              transfer_record::settlePending(answer.status, answer.error());
                          panel->showMessage(messageFor(settled), [] {
                            engine::audio().stopMusic();
                            ScreenChange::to(ScreenName::kSplashScene);
                          });
                        });
}

void TransferPanel::showWaiting() {
  clear();
  addText(SettingsText::kWaiting, 620, 32).setName(kMessageName);
}

void TransferPanel::showMessage(const std::string& text, std::function<void()> then) {
  clear();
  addText(text, 640, 28).setName(kMessageName);
  addBottomButtons(0, nullptr, kOk, [then = std::move(then)] {
    playConfirm();
    then();
  });
}

void TransferPanel::close() {
  playCancel();
  engine::TextEntry::instance().stop();
  dismiss("");
}

std::string TransferPanel::serviceUrl() const {
  return running_settings::get().transferServiceUrl();
}

// A copy that must go is set aside by the entry flow, which asks the service again.
std::string TransferPanel::messageFor(transfer_record::Taking settled) {
  switch (settled) {
    case transfer_record::Taking::kConfirmed:
      return SettingsText::kTakeDone;
    case transfer_record::Taking::kUndone:
      return transfer_record::kUndoneText;
    case transfer_record::Taking::kCopyMustGo:
    case transfer_record::Taking::kUnsettled:
      break;
  }
  return SettingsText::kTakeSaved;
}

std::string TransferPanel::messageFor(const std::string& error, int status) {
  engine::log(kLogTag, "the service refused: " + (status == 0 ? "not reached" : error) + " (" +
                           std::to_string(status) + ")");
  return status == 0 ? SettingsText::kNotReached : SettingsText::refusal(error);
}
