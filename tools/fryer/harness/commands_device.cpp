// The device around the game: the browser, the vibrator, the purchase service and the music.
#include "command_sets.h"
#include "command_support.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/purchase_service.h"
#include "session.h"

#include <type_traits>

namespace harness {
namespace {

// Checks what the game asked of the recording device, test store and audio engine. Apart from the
// music check, which compares the current track, the handlers read growing lists from an index
// kept in the session, where items below the index count as checked. Checks for something that
// should have happened move the index forward; those for something that should not have happened
// leave it alone. Where the service in use is not the recording or test kind, the outcome is an
// error rather than a failed expectation.
constexpr std::size_t kShownItems = 8;

// The branch is chosen at compile time, so numberText is never instantiated for strings. A first
// at or past the end gives an empty list.
template <class T>
std::vector<std::string> textsFrom(const std::vector<T>& items, std::size_t first) {
  std::vector<std::string> texts;
  for (std::size_t i = first; i < items.size(); ++i) {
    if constexpr (std::is_same_v<T, std::string>) {
      texts.push_back(items[i]);
    } else {
      texts.push_back(numberText(items[i]));
    }
  }
  return texts;
}

/// Holds when an item not yet checked equals `wanted`; it and all before count as checked.
Outcome expectChecked(const std::vector<std::string>& items, std::size_t& checked,
                      const std::string& wanted, const std::string& what) {
  // With a, b, c recorded and the index at 0, wanting b sets it to 2: a can no longer be matched,
  // c still can. Without a match the index stays, so the same items are searched again next time.
  for (std::size_t i = checked; i < items.size(); ++i) {
    if (items[i] == wanted) {
      checked = i + 1;
      return Outcome::held();
    }
  }
  return Outcome::failed(
      what + " " + wanted,
      what + " not yet checked: " + listText(textsFrom(items, checked), kShownItems, "none"));
}

engine::RecordingDeviceSink* deviceOrProblem(Session& session, Outcome& problem) {
  engine::RecordingDeviceSink* device = session.device();
  // A null result goes together with a filled problem, which the caller must return; with a
  // device, problem is left untouched.
  if (device == nullptr) problem = Outcome::error("the device in use does not record its calls");
  return device;
}

Outcome expectUrl(Session& session, const Arguments& args) {
  Outcome problem;
  auto* device = deviceOrProblem(session, problem);
  if (device == nullptr) return problem;
  return expectChecked(device->urls(), session.checkedUrls, args.text(0), "opened");
}

Outcome expectNoUrl(Session& session, const Arguments&) {
  Outcome problem;
  auto* device = deviceOrProblem(session, problem);
  if (device == nullptr) return problem;
  // The index is read but not moved, so a URL reported here can still be met by a later expect
  // url.
  const auto opened = textsFrom(device->urls(), session.checkedUrls);
  return Outcome::check(opened.empty(), "no URL opened",
                        "opened " + listText(opened, kShownItems, "none"));
}

Outcome expectVibrate(Session& session, const Arguments&) {
  Outcome problem;
  auto* device = deviceOrProblem(session, problem);
  if (device == nullptr) return problem;
  const bool holds = device->vibrations().size() > session.checkedVibrations;
  // Moves past all vibrations so far, so three since the last check satisfy one expect vibrate,
  // not three. The comparison above has to come first, or it would find nothing new.
  session.checkedVibrations = device->vibrations().size();
  return Outcome::check(holds, "a vibration", "none since the last check");
}

Outcome expectNoVibrate(Session& session, const Arguments&) {
  Outcome problem;
  auto* device = deviceOrProblem(session, problem);
  if (device == nullptr) return problem;
  const auto seconds = textsFrom(device->vibrations(), session.checkedVibrations);
  // The empty fallback text does no harm to the message, which matters just when there is at least
  // one vibration to list.
  return Outcome::check(seconds.empty(), "no vibration",
                        "vibrations of " + listText(seconds, kShownItems, "") + " s");
}

Outcome expectPurchase(Session& session, const Arguments& args) {
  engine::SimulatedStore* store = session.purchases();
  if (store == nullptr) return Outcome::error("the purchase service in use is not the test store");
  return expectChecked(store->requests(), session.checkedPurchases, args.text(0), "purchase of");
}

Outcome expectMusic(Session& session, const Arguments& args) {
  engine::RecordingAudio* audio = session.audio();
  if (audio == nullptr) return Outcome::error("the audio engine in use does not record");
  // An empty track name becomes none, the word a scenario writes to ask for silence.
  const std::string playing = audio->currentMusic().empty() ? "none" : audio->currentMusic();
  return Outcome::check(playing == args.text(0), "music " + args.text(0), "music " + playing);
}

}  // namespace

void addDeviceCommands(CommandTable& table) {
  table.add({"expect url",
             {word("URL")},
             expectUrl,
             "the browser was asked to open URL since the last check of it"});
  table.add({"expect nourl", {}, expectNoUrl, "no URL was opened since the last check"});
  table.add({"expect vibrate", {}, expectVibrate, "the device vibrated since the last check"});
  table.add(
      {"expect novibrate", {}, expectNoVibrate, "the device did not vibrate since the last check"});
  table.add({"expect purchase",
             {word("PRODUCT")},
             expectPurchase,
             "the game asked the purchase service for PRODUCT since the last check of it"});
  table.add({"expect music",
             {word("FILE")},
             expectMusic,
             "the music track playing now (none: no track)"});
}

}  // namespace harness
