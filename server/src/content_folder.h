#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The folder the server's pages and files come from. Request paths are mapped into it
// segment by segment, so no request can reach a file outside it.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  /// The regular file a request path names, or nothing for paths that leave the folder,
  /// name a folder, or name no file.
  std::optional<std::filesystem::path> resolve(const std::string& requestPath) const;

  /// The whole file a request path names.
  std::optional<std::string> read(const std::string& requestPath) const;

  /// The Content-Type for a file, from its extension.
  static std::string contentType(const std::string& requestPath);

 private:
  std::filesystem::path root_;
};
