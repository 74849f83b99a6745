// Expectations on the game's modal notices and pressing their buttons.
#include "command_sets.h"
#include "command_support.h"
#include "dialogs/alert_dialog.h"
#include "dialogs/dialog_overlay.h"
#include "engine/image_button.h"
#include "engine/scene.h"
#include "node_finder.h"
#include "session.h"

#include <string>
#include <vector>

namespace harness {
namespace {

// Finds the open notices of the running scene, compares them with a scenario's expectations and
// taps their buttons. openOverlays is the common source: it gives the overlays in drawing order,
// so the last one is the topmost. The expecting commands just compare, while the pressing ones
// first require a running session and then go through pressButton, which taps the screen as a
// finger would. The list holds plain pointers into the scene, so it is fetched again after each
// press or wait rather than kept.
constexpr int64_t kDismissLimit = 50;
constexpr double kButtonlessWaitSeconds = 0.5;

/// The open overlays of the running scene (framed dialogs and picture notices), bottom first.
std::vector<DialogOverlay*> openOverlays(Session& session) {
  std::vector<DialogOverlay*> open;
  engine::Scene* scene = session.runningScene();
  if (scene == nullptr) return open;
  for (engine::Node* node : drawingOrder(*scene)) {
    auto* overlay = dynamic_cast<DialogOverlay*>(node);
    // An overlay that is closed but still in the scene, or open but not running, is left out.
    if (overlay != nullptr && overlay->isOpen() && overlay->isRunning()) open.push_back(overlay);
  }
  return open;
}

std::string tagsText(const std::vector<DialogOverlay*>& overlays) {
  std::vector<std::string> tags;
  // Passes the full number of overlays as the count, so a failure names each open dialog.
  for (const DialogOverlay* overlay : overlays) tags.push_back(overlay->name());
  return listText(tags, overlays.size(), "no dialog");
}

/// The buttons on an overlay in the order they are drawn (a framed dialog's in its order).
std::vector<engine::ImageButton*> buttonsOf(DialogOverlay& overlay) {
  std::vector<engine::ImageButton*> buttons;
  // The position in this list is the button number that scenarios use, less one, so a change in
  // drawing order renumbers the buttons.
  for (engine::Node* node : drawingOrder(overlay)) {
    if (auto* button = dynamic_cast<engine::ImageButton*>(node)) buttons.push_back(button);
  }
  return buttons;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return text;
}

std::string quotedLines(const std::string& text) {
  std::string quoted;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // For the last line end is npos; the length is then huge and substr stops at the end of the
    // text. A body of two lines, a and b, becomes two quoted pieces with a space between, and an
    // empty text gives one empty pair of quotes.
    quoted += (start == 0 ? "" : " ") + inQuotes(text.substr(start, end - start));
    if (end == std::string::npos) return quoted;
    start = end + 1;
  }
}

Outcome expectDialog(Session& session, const Arguments& args) {
  const std::string& tag = args.text(0);
  const std::vector<DialogOverlay*> open = openOverlays(session);
  AlertDialog* dialog = nullptr;
  for (DialogOverlay* overlay : open) {
    // The search goes on after a match, so of several overlays with this tag the topmost counts.
    // One that is not an AlertDialog leaves dialog null, and the check fails although the tag
    // appears among the open ones.
    if (overlay->name() == tag) dialog = dynamic_cast<AlertDialog*>(overlay);
  }
  if (dialog == nullptr) {
    return Outcome::failed("an open dialog " + inQuotes(tag), "open: " + tagsText(open));
  }
  // With the tag alone, being open is enough; title and body are compared just when the line gives
  // them.
  if (!args.has(1)) return Outcome::held();
  const std::string body = joinedLines(args.textsFrom(2));
  const bool titleHolds = dialog->title() == args.text(1);
  // Without any LINE words the body is not compared. With them, the joined lines must equal the
  // whole body, so a missing or extra line fails.
  const bool bodyHolds = !args.has(2) || dialog->body() == body;
  const std::string shown = inQuotes(dialog->title()) + " " + quotedLines(dialog->body());
  return Outcome::check(titleHolds && bodyHolds,
                        inQuotes(args.text(1)) + (args.has(2) ? " " + quotedLines(body) : ""),
                        shown);
}

Outcome expectDialogs(Session& session, const Arguments& args) {
  const std::vector<DialogOverlay*> open = openOverlays(session);
  const std::vector<std::string> wanted = args.textsFrom(0);
  // Sizes are compared first, and the loop stops as soon as holds is false, so open[i] stays in
  // range. With no TAG words the check holds when nothing is open.
  bool holds = wanted.size() == open.size();
  for (std::size_t i = 0; holds && i < wanted.size(); ++i) holds = open[i]->name() == wanted[i];
  return Outcome::check(holds, listText(wanted, wanted.size(), "no dialog"), tagsText(open));
}

Outcome pressButton(Session& session, DialogOverlay& overlay, int64_t number) {
  const std::vector<engine::ImageButton*> buttons = buttonsOf(overlay);
  // Buttons count from 1. The lower bound is tested before the cast, since a negative number would
  // turn into a huge unsigned one.
  if (number < 1 || static_cast<std::size_t>(number) > buttons.size()) {
    return Outcome::error(inQuotes(overlay.name()) + " has " + std::to_string(buttons.size()) +
                          " buttons, no button " + std::to_string(number));
  }
  session.tap(centreOf(*buttons[static_cast<std::size_t>(number - 1)]));
  return Outcome::held();
}

Outcome pressTopDialog(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  const std::vector<DialogOverlay*> open = openOverlays(session);
  if (open.empty()) return Outcome::error("no dialog is open");
  return pressButton(session, *open.back(), args.integer(0));
}

Outcome pressNamedDialog(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  for (DialogOverlay* overlay : openOverlays(session)) {
    if (overlay->name() == args.text(0)) return pressButton(session, *overlay, args.integer(1));
  }
  return Outcome::error("no open dialog " + inQuotes(args.text(0)) +
                        "; open: " + tagsText(openOverlays(session)));
}

// For runs whose notices cannot be known in advance (random draws, a kill at any moment):
// acknowledges whatever is open, top first, without failing when nothing is.
Outcome dismissDialogs(Session& session, const Arguments& args) {
  if (Outcome running = requireRunning(session); !running.isHeld()) return running;
  const int64_t limit = args.has(0) ? args.integer(0) : kDismissLimit;
  // Waiting for a buttonless notice uses up a round just as a press does: with the default of 50,
  // a banner that never leaves ends the loop after 50 waits of 0.5 s, 25 s in all. Reaching the
  // limit still holds, even with a dialog open.
  for (int64_t pressed = 0; pressed < limit; ++pressed) {
    // Read anew each round, because a press may close one notice and bring up another.
    const std::vector<DialogOverlay*> open = openOverlays(session);
    if (open.empty()) return Outcome::held();
    // A notice without buttons (a moving banner) goes by itself: wait for it.
    if (buttonsOf(*open.back()).empty()) {
      session.runFor(kButtonlessWaitSeconds);
      continue;
    }
    if (Outcome press = pressButton(session, *open.back(), 1); !press.isHeld()) return press;
  }
  return Outcome::held();
}

}  // namespace

void addDialogCommands(CommandTable& table) {
  table.add({"expect dialog",
             {word("TAG"), optional(word("TITLE")), repeated(word("LINE"))},
             expectDialog,
             "a framed dialog TAG is open, with this title and these body lines"});
  table.add({"expect dialogs",
             {repeated(word("TAG"))},
             expectDialogs,
             "exactly these dialogs and picture notices are open, bottom to top"});
  table.add({"press dialog",
             {count("N")},
             pressTopDialog,
             "tap button N (from 1) of the topmost open dialog or picture notice"});
  // Shares its name with the command above; the number of words decides, one for the topmost
  // dialog and two for a named one.
  table.add({"press dialog",
             {word("TAG"), count("N")},
             pressNamedDialog,
             "tap button N (from 1) of the open dialog TAG"});
  table.add({"dismiss dialogs",
             {optional(count("N"))},
             dismissDialogs,
             "press button 1 of the topmost dialog until none is open (at most N, default 50)"});
}

}  // namespace harness
