/*
 * Turns a request path into a file below one root folder and serves that file's bytes and content
 * type. Reading goes through path resolution first: the segments are checked as text, then the
 * finished path is checked again on disk after links are followed. Refusals and failures come back
 * as an empty optional, with no reason given.
 */
#include "content_folder.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

bool isSafeSegment(const std::string& segment) {
  if (segment.empty() || segment == "." || segment == "..") return false;
  // The explicit length 3 keeps the NUL in the set; without it the literal would end after the
  // backslash.
  return segment.find_first_of(std::string("\\\0:", 3)) == std::string::npos;
}

bool startsWith(const std::filesystem::path& path, const std::filesystem::path& prefix) {
  auto [prefixEnd, pathIt] = std::mismatch(prefix.begin(), prefix.end(), path.begin(), path.end());
  return prefixEnd == prefix.end();
}

}  // namespace

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ContentFolder::resolve(const std::string& requestPath) const {
  if (requestPath.size() < 2 || requestPath.front() != '/') return std::nullopt;
  std::filesystem::path file = root_;
  std::stringstream segments(requestPath.substr(1));
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    if (!isSafeSegment(segment)) return std::nullopt;
    file /= segment;
  }
  // getline yields no empty last segment, so "/a/" would otherwise pass the loop as "a".
  if (requestPath.back() == '/') return std::nullopt;

  std::error_code error;
  const auto canonicalRoot = std::filesystem::canonical(root_, error);
  if (error) return std::nullopt;
  // Follows symbolic links, so a link inside the folder that points elsewhere fails the prefix
  // test. A missing file ends here as an error.
  const auto canonicalFile = std::filesystem::canonical(file, error);
  if (error || !startsWith(canonicalFile, canonicalRoot)) return std::nullopt;
  if (!std::filesystem::is_regular_file(canonicalFile, error)) return std::nullopt;
  return canonicalFile;
}

std::optional<std::string> ContentFolder::read(const std::string& requestPath) const {
  const auto file = resolve(requestPath);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ContentFolder::contentType(const std::string& requestPath) {
  static const std::array<std::pair<const char*, const char*>, 9> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain; charset=utf-8"},
      {".json", "application/json"},
      {".css", "text/css; charset=utf-8"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".webmanifest", "application/manifest+json"},
  }};
  const auto extension = std::filesystem::path(requestPath).extension().string();
  for (const auto& [suffix, type] : kTypes) {
    if (extension == suffix) return type;
  }
  return "application/octet-stream";
}
