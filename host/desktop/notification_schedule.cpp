/*
 * Keeps one moment in memory and mirrors it to a file that is read once, at construction.
 * Registering a new moment replaces and saves it; taking a due one clears both copies. With an
 * empty path the file steps are skipped and the rest works the same.
 */
#include "notification_schedule.h"

#include "engine/file_utils.h"
#include "engine/log.h"

#include <charconv>
#include <string>
#include <system_error>

namespace desktop_host {
namespace {

constexpr const char* kTag = "DesktopHost";

// Accepts one whole decimal number, with line ends after it: "1700000000\n" gives 1700000000,
// while "12 34", "+5", an empty text or a value beyond 64 bits gives nothing.
std::optional<int64_t> parseMoment(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  std::error_code missing;
  // A missing file just means that nothing is pending, so it is not logged; a failed look-up
  // counts the same.
  if (!std::filesystem::exists(file_, missing)) return;
  auto bytes = engine::FileUtils::instance().readFile(file_.string());
  // A moment that passed while the program was not running is kept, and the next `takeDue` returns
  // it.
  if (bytes) pending_ = parseMoment(*bytes);
  if (!pending_) {
    engine::log(kTag, "notification file " + file_.string() + " holds no time; ignored");
  }
}

void NotificationSchedule::registerAt(int64_t when, int64_t now) {
  // An earlier pending moment survives this refusal; it takes `clearAll` to drop it.
  if (when <= now) {
    engine::log(kTag, "notification at " + std::to_string(when) + " is not in the future; " +
                          "nothing scheduled");
    return;
  }
  // The file changes only with the moment, so a phone's schedule is not rewritten each frame.
  if (pending_ == when) return;
  pending_ = when;
  save();
}

void NotificationSchedule::clearAll() {
  pending_.reset();
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

std::optional<int64_t> NotificationSchedule::takeDue(int64_t now) {
  if (!pending_ || *pending_ > now) return {};
  // Copied first, because `clearAll` empties `pending_`.
  const int64_t due = *pending_;
  clearAll();
  return due;
}

// Needs a pending moment, which it reads without a test; `registerAt` sets one just before the
// call.
void NotificationSchedule::save() const {
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  const std::string text = std::to_string(*pending_) + "\n";
  engine::FileUtils::instance().writeFile(
      file_.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace desktop_host
