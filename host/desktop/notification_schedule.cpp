/*
 * Keeps one moment in memory with a copy on disk: the constructor loads it, `registerAt` replaces
 * and saves it, and `takeDue` hands it out once, dropping both copies through `clearAll`. With an
 * empty path the disk steps are skipped and the rest works the same.
 */
#include "notification_schedule.h"

#include "engine/file_utils.h"
#include "engine/log.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

namespace desktop_host {
namespace {

constexpr const char* kTag = "DesktopHost";
/// A moment is one number and a line end: anything much longer is not the file this host wrote.
constexpr std::size_t kMaxFileBytes = 1024;

// Trailing line ends are dropped, then the number must fill the whole text: "120\r\n" gives 120,
// while "120 s", an empty text or a value beyond 64 bits gives nothing.
std::optional<int64_t> parseMoment(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  // The link itself is looked at, not its target, so a dangling link does not pass for a missing
  // file.
  std::error_code missing;
  if (std::filesystem::symlink_status(file_, missing).type() ==
      std::filesystem::file_type::not_found) {
    return;
  }
  std::string why;
  std::optional<std::string> text = engine::FileUtils::readRegularFile(file_, kMaxFileBytes, why);
  if (!text) {
    engine::log(kTag, "notification file " + file_.string() + ": " + why + "; ignored");
    return;
  }
  pending_ = parseMoment(std::move(*text));
  if (!pending_) {
    engine::log(kTag, "notification file " + file_.string() + " holds no time; ignored");
  }
}

// A refused moment leaves an earlier pending one in place.
void NotificationSchedule::registerAt(int64_t when, int64_t now) {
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

// The bound is inclusive: with 100 pending, 99 yields nothing, 100 yields 100, and the next call
// nothing.
std::optional<int64_t> NotificationSchedule::takeDue(int64_t now) {
  if (!pending_ || *pending_ > now) return {};
  // Copied first, because `clearAll` empties `pending_`.
  const int64_t due = *pending_;
  clearAll();
  return due;
}

// Needs a pending moment, so `registerAt` sets it before calling.
void NotificationSchedule::save() const {
  if (file_.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  const std::string text = std::to_string(*pending_) + "\n";
  engine::FileUtils::instance().writeFile(
      file_.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace desktop_host
