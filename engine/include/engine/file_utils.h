#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds assets by bare file name and reads and writes files. Safe from any thread.
///
/// A bare name ("click.wav") is looked up in each search path in order, then in the resource
/// root itself; relative search paths are taken from the resource root (default: the current
/// working directory). An absolute path is used as it is.
class FileUtils {
 public:
  static FileUtils& instance();

  void setResourceRoot(const std::string& dir);
  std::string resourceRoot() const;

  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(const std::string& dir);
  std::vector<std::string> searchPaths() const;

  /// Asked for a name (bare, or a path as given) that nothing holds, before it counts as
  /// missing; true when it has made files available, and the search runs once more. For a
  /// platform that fetches resources when they are first needed. Called outside the lock.
  using OnDemandSource = std::function<bool(const std::string& name)>;
  void setOnDemandSource(OnDemandSource source);

  /// The full path of the first regular file found for `name`, or "" when there is none.
  std::string fullPathForFilename(const std::string& name) const;
  /// True when `path` (absolute, or a name resolved as above) is a regular file.
  bool isFileExist(const std::string& path) const;
  /// The whole file (absolute path or resolved name); nullopt when it cannot be read.
  std::optional<std::vector<uint8_t>> readFile(const std::string& path) const;
  /// The text of the regular file at `path` when it holds at most `maxBytes` bytes; nothing,
  /// with `why` ("No such file or directory", "it is a pipe", "larger than 64 KiB"), when it
  /// cannot be read, is not a regular file or is larger. A pipe or a device is never waited on
  /// nor read from: a file of the user's folders cannot hold the program up or fill its memory.
  static std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                                    std::size_t maxBytes, std::string& why);
  /// Replaces the file at `path` atomically (written beside it, then renamed); false with a
  /// logged reason on failure.
  bool writeFile(const std::string& path, std::span<const uint8_t> bytes) const;

  /// The folder for the store and other files the application writes (default: the
  /// current working directory).
  void setWritableDataPath(const std::string& dir);
  std::string writableDataPath() const;

 private:
  std::string resolve(const std::string& name) const;
  std::string find(const std::string& name) const;
  std::vector<std::string> lookupFolders() const;

  mutable std::mutex mutex_;
  std::string root_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
  OnDemandSource onDemand_;
  /// Names found before; cleared whenever the search paths change.
  mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
