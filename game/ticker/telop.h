#pragma once

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/touch_dispatcher.h"
#include "ticker/telop_file.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// The news ticker: a strip along the top edge of a screen in which one caption at a time runs
/// from the right edge to the left, each in its own colour and speed, the next one drawn at
/// random as soon as the last has gone. The title screen downloads the ticker file on every
/// visit and keeps its text in "UD_XML_CONTENT"; the other screens show the kept text. A tap
/// on the moving text opens the caption's link in the browser.
///
/// A full-screen layer that the screen adds as a child. Everything it starts (the caption
/// chain, its touch listener, a download's answer) ends with it.
class Telop : public engine::Layer {
 public:
  static constexpr const char* kBackgroundPicture = "bg_telop.png";
  static constexpr const char* kLabelName = "telop_label";
  static constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
  static constexpr float kFontSize = 35;
  /// Stored text that means nothing has been kept yet.
  static constexpr const char* kNothingKept = "empty";
  /// Where a caption's left edge starts (design points); it runs left until its right edge
  /// passes x = 0.
  static constexpr float kStartX = 640;
  static constexpr float kCaptionTop = 1116;
  /// The strip right of the background's NEWS badge, where captions show: from x 96 to the
  /// right edge, from y 1064 to the top.
  static constexpr float kStripLeft = 96;
  static constexpr float kStripBottom = 1064;
  /// A larger ticker file is not kept: the strip goes on with the text kept before. The real
  /// file is a few kilobytes; this bounds what one answer can put into the store and the log.
  static constexpr std::size_t kMaxFileBytes = 256 * 1024;

  Telop();
  ~Telop() override;
  static std::unique_ptr<Telop> create() { return std::make_unique<Telop>(); }
  std::string className() const override { return "Telop"; }

  /// Clears the ready flag and asks for the ticker file; the answer comes back to
  /// `onHttpGetXMLContent` of this layer while it exists.
  void downloadXML();
  /// The answer to `downloadXML`; null when none came at all. Applied only while the title
  /// screen is the current one and the download was started there; a failure then leads to the
  /// connection-error screen, and a file over `kMaxFileBytes` or an answer that is no ticker
  /// file (an error page, say) is passed over (the kept text stays); a ticker file without
  /// captions clears the strip.
  void onHttpGetXMLContent(const engine::HttpResponse* response);
  /// A new caption list read from the kept ticker text (nothing when none is kept or it does
  /// not read).
  std::vector<kCaption> getAllItems() const;
  /// Runs the next caption; with no kept text it starts a download instead, and while a
  /// download is pending or there is no caption it does nothing.
  void showTelop();

  // What the strip is doing, for the screens that host it and their tests.
  bool isReady() const { return ready_; }
  const std::vector<kCaption>& captions() const { return captions_; }
  /// Index of the caption run last; -1 before the first.
  int lastIndex() const { return lastIndex_; }
  engine::Label& label() const { return *label_; }

 private:
  /// Stores a downloaded ticker file as the kept text, unless it is too large or is no ticker
  /// file at all.
  void keepTickerFile(const std::vector<char>& body);
  /// Runs the next caption unless a download is pending or there is none.
  /// Adds the clipped strip; returns the node inside it in which the label sits.
  engine::Node& addCaptionStrip();
  void runNextCaption();
  /// Nothing runs and nothing can be tapped.
  void clearStrip();
  int drawCaptionIndex() const;
  void runCaption(const kCaption& caption);
  bool onLabelTouchBegan(const engine::Touch& touch);
  void leaveForConnectError();

  std::vector<kCaption> captions_;
  bool ready_ = true;
  /// Whether the pending download was asked for while the title screen was current.
  bool downloadStartedOnTitle_ = false;
  int lastIndex_ = -1;
  /// The link of the caption on the label now, kept apart from the list that a download may
  /// replace.
  std::string shownUrl_;
  engine::Label* label_ = nullptr;  ///< owned as a child
  engine::ListenerId touchListener_ = 0;
};
