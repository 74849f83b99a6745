#pragma once

#include "dialogs/dialog_overlay.h"
#include "state/store_snapshot.h"
#include "state/transfer_record.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Label;
class TextField;
}  // namespace engine

/// The settings menu's transfer panel, in the dialog frame over the menu: make a code that
/// moves this game to another device, or take a game from another device by its code and
/// password. Taking writes the game in one commit, then the entry flow starts again.
class TransferPanel : public DialogOverlay {
 public:
  static constexpr const char* kTag = "transfer_panel";
  // Node names, for the harness and the tests.
  static constexpr const char* kIssueName = "transfer_issue";
  static constexpr const char* kTakeName = "transfer_take";
  static constexpr const char* kCloseName = "transfer_close";
  static constexpr const char* kBackName = "transfer_back";
  static constexpr const char* kGoName = "transfer_go";
  static constexpr const char* kCopyName = "transfer_copy";
  static constexpr const char* kPasswordName = "transfer_password";
  static constexpr const char* kCodeName = "transfer_code";
  static constexpr const char* kMessageName = "transfer_message";
  static constexpr const char* kShownCodeName = "transfer_shown_code";

  TransferPanel();
  std::string className() const override { return "TransferPanel"; }
  /// Opens the panel on `host` (the settings menu) unless it is open already.
  static TransferPanel* open(engine::Node& host);

 private:
  void showMenu();
  void showIssueForm();
  void showIssued(const std::string& code, int64_t expires, const std::string& password);
  void showTakeForm();
  void showSummary(const store_snapshot::Checked& checked, int64_t made);
  void showWaiting();
  void showMessage(const std::string& text, std::function<void()> then);

  void issue();
  std::string keyForNewCode();
  void peek();
  void reserve();
  void writeAndConfirm();

  /// Empties the frame's contents for the next view.
  void clear();
  engine::Label& addText(const std::string& text, float y, float size = 28);
  engine::TextField& addField(const char* name, float y, size_t maxCharacters);
  void addButton(int member, const char* name, engine::Vec2 position, std::function<void()> tap);
  /// The bottom piece's buttons: one centred, or go (left) and back (right).
  void addBottomButtons(int goMember, std::function<void()> go, int backMember,
                        std::function<void()> back);
  void close();
  std::string serviceUrl() const;
  /// The message for a refusal or a failure to reach the service.
  static std::string messageFor(const std::string& error, int status);
  /// The message once the taking's confirmation is answered.
  static std::string messageFor(transfer_record::Taking settled);

  engine::Node* contents_ = nullptr;
  engine::Vec2 bottom_;
  engine::TextField* passwordField_ = nullptr;
  engine::TextField* codeField_ = nullptr;
  std::string code_;
  std::string password_;
  std::string reservation_;
  /// The code `reservation_` was drawn for.
  std::string reservedCode_;
  std::optional<store_snapshot::Checked> taken_;
};
