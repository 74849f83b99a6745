// Expectations on the running scene, the log and the sound.
#include "command_sets.h"
#include "command_support.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "node_finder.h"
#include "session.h"

#include <cmath>

namespace harness {
namespace {

// Largest difference allowed on each channel: with 0.5 expected, a volume of 0.4995 holds and
// 0.498 does not.
constexpr double kVolumeTolerance = 1e-3;
// Keeps failure messages short; expectLog also uses it to pick how many of the latest lines it
// quotes.
constexpr std::size_t kShownItems = 8;

/// The screen a scene holds: a screen class's own scene, else the first layer in it (the
/// screen's layer; the host's panels lie above it).
std::string screenClassOf(const engine::Scene& scene) {
  // A scene with a class name of its own answers at once; only a plain "Scene" is searched for its
  // layer.
  if (scene.className() != "Scene") return scene.className();
  for (const engine::Node* child : scene.children()) {
    // The cast also accepts classes derived from Layer, and the first match in child order wins,
    // so a panel placed ahead of the screen would be reported instead.
    if (dynamic_cast<const engine::Layer*>(child) != nullptr) return child->className();
  }
  return scene.className();
}

/// The label itself, or the label a label menu item shows.
const engine::Label* labelOf(engine::Node& node) {
  if (auto* label = dynamic_cast<engine::Label*>(&node)) return label;
  if (auto* item = dynamic_cast<engine::MenuItemLabel*>(&node)) return &item->label();
  return nullptr;
}

// The change is finished first, because the scene running in the middle of one need not be the
// screen the scenario waits for. A change that outlasts the limit is an error, not a failed
// expectation.
Outcome expectScene(Session& session, const Arguments& args) {
  if (!session.finishTransitions()) {
    return Outcome::error("a scene change is still running after " +
                          std::to_string(Session::kTransitionLimitFrames) + " frames");
  }
  engine::Scene* scene = session.runningScene();
  const std::string found = scene != nullptr ? screenClassOf(*scene) : "no running scene";
  return Outcome::check(found == args.text(0), args.text(0), found);
}

// Judges the scene as it stands, without waiting for a scene change. With no running scene the
// node counts as missing, so "absent" holds and the other three states fail.
Outcome expectNode(Session& session, const Arguments& args) {
  engine::Scene* scene = session.runningScene();
  engine::Node* node = scene != nullptr ? findNode(*scene, args.text(0)) : nullptr;
  const std::string& wanted = args.text(1);
  bool holds = false;
  if (wanted == "present") holds = node != nullptr;
  if (wanted == "absent") holds = node == nullptr;
  if (wanted == "visible") holds = node != nullptr && node->isVisibleInTree();
  // Hidden still requires the node to exist: a missing node is neither visible nor hidden.
  if (wanted == "hidden") holds = node != nullptr && !node->isVisibleInTree();
  std::string found = "absent";
  if (node != nullptr) found = node->isVisibleInTree() ? "present, visible" : "present, hidden";
  return Outcome::check(holds, args.text(0) + " " + wanted, args.text(0) + " " + found);
}

// Shared by `expect text` and `expect lines`. The whole text must match exactly, and visibility is
// not looked at, so a hidden label can hold; a missing node and a node without a label fail with
// different messages.
Outcome expectLabelShows(Session& session, const std::string& name, const std::string& text) {
  engine::Scene* scene = session.runningScene();
  engine::Node* node = scene != nullptr ? findNode(*scene, name) : nullptr;
  const std::string expected = inQuotes(text);
  if (node == nullptr) return Outcome::failed(expected, "no node " + inQuotes(name));
  const engine::Label* label = labelOf(*node);
  if (label == nullptr) {
    return Outcome::failed(expected,
                           inQuotes(name) + " is a " + node->className() + ", not a label");
  }
  return Outcome::check(label->string() == text, expected, inQuotes(label->string()));
}

Outcome expectText(Session& session, const Arguments& args) {
  return expectLabelShows(session, args.text(0), args.text(1));
}

// A text of several lines cannot be written as one word: its lines are given one by one.
Outcome expectLines(Session& session, const Arguments& args) {
  const std::vector<std::string> lines = args.textsFrom(1);
  std::string text;
  // The break goes before each line but the first: "A" and "B" give "A\nB", with no break at the
  // end, and a single line is compared just as `expect text` would.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
  return expectLabelShows(session, args.text(0), text);
}

// Gathers the visible texts while searching, so that a failure can list what was there instead.
// With no running scene the list stays empty and the expectation fails.
Outcome expectAnyText(Session& session, const Arguments& args) {
  engine::Scene* scene = session.runningScene();
  std::vector<std::string> shown;
  if (scene != nullptr) {
    for (engine::Node* node : drawingOrder(*scene)) {
      const auto* label = dynamic_cast<const engine::Label*>(node);
      if (label == nullptr || !label->isVisibleInTree()) continue;
      if (label->string() == args.text(0)) return Outcome::held();
      shown.push_back(inQuotes(label->string()));
    }
  }
  return Outcome::failed("a visible label showing " + inQuotes(args.text(0)),
                         "visible labels: " + listText(shown, kShownItems, "none"));
}

Outcome expectLog(Session& session, const Arguments& args) {
  const std::vector<std::string> lines = engine::LogCapture::linesSince(session.logMark);
  // The mark moves whether or not the text is found, and past all the lines just read, not only
  // the matching one. If "a" and "b" were both logged before `expect log a`, a following `expect
  // log b` no longer finds "b". The lines are read first, as the moved mark would leave them out.
  session.logMark = engine::LogCapture::nextSequence();
  for (const std::string& line : lines) {
    if (line.find(args.text(0)) != std::string::npos) return Outcome::held();
  }
  std::vector<std::string> latest;
  // Starts at the last eight lines: 20 lines start at 12, 5 lines at 0. Without the size test 5 -
  // 8 would wrap round to a huge unsigned index and no line would be quoted.
  for (std::size_t i = lines.size() > kShownItems ? lines.size() - kShownItems : 0;
       i < lines.size(); ++i) {
    latest.push_back(inQuotes(lines[i]));
  }
  return Outcome::failed(
      "a log line containing " + inQuotes(args.text(0)),
      std::to_string(lines.size()) + " lines since the last expect log" +
          (latest.empty() ? "" : ", the latest: " + listText(latest, kShownItems, "")));
}

// Leaves the mark where it is, so several of these can check the same stretch of log and a later
// `expect log` still sees it.
Outcome expectNoLog(Session& session, const Arguments& args) {
  for (const std::string& line : engine::LogCapture::linesSince(session.logMark)) {
    if (line.find(args.text(0)) != std::string::npos) {
      return Outcome::failed("no log line containing " + inQuotes(args.text(0)), inQuotes(line));
    }
  }
  return Outcome::held();
}

// Other recorded calls are passed over but still take up an index, so session.checkedSounds is a
// position in the whole call list, not a count of sounds.
bool startsSound(const engine::AudioCall& call) {
  return call.kind == engine::AudioCall::Kind::PlayEffect ||
         call.kind == engine::AudioCall::Kind::PlayMusic;
}

/// The sounds started since the last `expect sound`, or null with `problem` set.
const std::vector<engine::AudioCall>* soundCalls(Session& session, Outcome& problem) {
  engine::RecordingAudio* audio = session.audio();
  if (audio == nullptr) {
    problem = Outcome::error("the audio engine in use does not record what it plays");
    return nullptr;
  }
  // This is the recorder's whole list, not a copy; callers skip what is already checked by
  // starting at session.checkedSounds.
  return &audio->calls();
}

std::vector<std::string> uncheckedSounds(const Session& session,
                                         const std::vector<engine::AudioCall>& calls) {
  std::vector<std::string> files;
  for (std::size_t i = session.checkedSounds; i < calls.size(); ++i) {
    if (startsSound(calls[i])) files.push_back(calls[i].file);
  }
  return files;
}

// Finds the first matching start from the mark on. On failure the mark stays, so the same sounds
// can still be checked.
Outcome expectSound(Session& session, const Arguments& args) {
  Outcome problem;
  const auto* calls = soundCalls(session, problem);
  if (calls == nullptr) return problem;
  for (std::size_t i = session.checkedSounds; i < calls->size(); ++i) {
    if (startsSound((*calls)[i]) && (*calls)[i].file == args.text(0)) {
      // The mark goes just past the match, and sounds skipped on the way count as checked. With A,
      // B, A recorded and the mark at 0, expecting B moves it to 2; expecting A then finds the
      // second A and moves it to 3.
      session.checkedSounds = i + 1;
      return Outcome::held();
    }
  }
  return Outcome::failed(args.text(0) + " started",
                         "started since the last check: " +
                             listText(uncheckedSounds(session, *calls), kShownItems, "nothing"));
}

// Looks only from the mark on and does not move it: a sound that `expect sound` has matched or
// skipped no longer counts as started here.
Outcome expectNoSound(Session& session, const Arguments& args) {
  Outcome problem;
  const auto* calls = soundCalls(session, problem);
  if (calls == nullptr) return problem;
  for (const std::string& file : uncheckedSounds(session, *calls)) {
    if (file == args.text(0)) return Outcome::failed(file + " not started", file + " started");
  }
  return Outcome::held();
}

// Asks the audio engine directly, so unlike the sound expectations it needs no recording engine.
// Both volumes must be within the tolerance.
Outcome expectVolume(Session&, const Arguments& args) {
  const double music = engine::audio().musicVolume();
  const double effects = engine::audio().effectsVolume();
  const bool holds = std::fabs(music - args.number(0)) <= kVolumeTolerance &&
                     std::fabs(effects - args.number(1)) <= kVolumeTolerance;
  return Outcome::check(holds, "music " + args.text(0) + ", effects " + args.text(1),
                        "music " + numberText(music) + ", effects " + numberText(effects));
}

}  // namespace

// The order of a command's parameters is the index its handler reads: NAME is text(0) and STATE
// text(1) in expectNode.
void addExpectCommands(CommandTable& table) {
  table.add({"expect scene",
             {word("CLASS")},
             expectScene,
             "the running screen's class, once any scene change has finished"});
  // These four words must match the ones expectNode compares with; a word it does not know would
  // leave the expectation failed.
  table.add({"expect node",
             {word("NAME"), choice("STATE", {"present", "absent", "visible", "hidden"})},
             expectNode,
             "the named node is there or not, shown or not"});
  table.add({"expect text", {word("NAME"), word("TEXT")}, expectText, "the named label's text"});
  table.add({"expect lines",
             {word("NAME"), word("LINE"), repeated(word("LINE"))},
             expectLines,
             "the named label's text, line by line"});
  table.add({"expect anytext",
             {word("TEXT")},
             expectAnyText,
             "some visible label of the running scene shows exactly TEXT"});
  table.add({"expect log",
             {word("TEXT")},
             expectLog,
             "a log line since the last expect log contains TEXT"});
  table.add({"expect nolog",
             {word("TEXT")},
             expectNoLog,
             "no log line since the last expect log contains TEXT"});
  table.add({"expect sound",
             {word("FILE")},
             expectSound,
             "an effect or music not yet checked was started from FILE"});
  table.add({"expect nosound",
             {word("FILE")},
             expectNoSound,
             "no effect or music not yet checked was started from FILE"});
  table.add({"expect volume",
             {number("MUSIC"), number("EFFECTS")},
             expectVolume,
             "the music and effects volumes (to 1e-3)"});
}

}  // namespace harness
