#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace desktop_host {

/// The one pending local notification, kept in a small file so that it survives a restart
/// as a phone's would. A new trigger moment replaces the pending one; the file is written
/// (whole, by a rename) only when the moment changes. Times are device-clock seconds since the
/// Unix epoch. Main thread only.
class NotificationSchedule {
 public:
  static constexpr const char* kFileName = "notification.txt";

  /// Reads the pending moment from `file`, if there is one; a file that does not hold one
  /// whole number is reported in the log and treated as empty. An empty path keeps the moment
  /// in memory only.
  explicit NotificationSchedule(std::filesystem::path file);

  /// Schedules the notification at `when`; a moment not after `now` schedules nothing (the
  /// game sends 0 when no character was ever put in).
  void registerAt(int64_t when, int64_t now);
  void clearAll();
  std::optional<int64_t> pending() const { return pending_; }
  /// The pending moment when it has come by `now`, which is then no longer pending.
  std::optional<int64_t> takeDue(int64_t now);

  const std::filesystem::path& file() const { return file_; }

 private:
  void save() const;

  std::filesystem::path file_;
  std::optional<int64_t> pending_;
};

}  // namespace desktop_host
