/*
 * Decides how long a client may keep a file and whether its copy is still good. The cache policy
 * comes from the shape of the file's name alone; the entity tag and the freshness of a compressed
 * copy come from the file system. The two header parsers split on commas and accept a request as
 * soon as a fitting item is found. File system errors give no tag, or "not a copy", rather than an
 * exception.
 */
#include "src/web_file_caching.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <system_error>

namespace web_file_caching {
namespace {

constexpr size_t kHashDigits = 16;

// Empty text fails too, so a name with an empty part is refused.
bool allOf(const std::string& text, int (*test)(int)) {
  for (const unsigned char c : text) {
    if (test(c) == 0) return false;
  }
  return !text.empty();
}

int isNameCharacter(int c) { return std::isalnum(c) != 0 || c == '_' || c == '-' ? 1 : 0; }
int isLowerHex(int c) { return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f') ? 1 : 0; }
int isExtensionCharacter(int c) { return std::islower(c) != 0 || std::isdigit(c) != 0 ? 1 : 0; }

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string withoutWeakMark(const std::string& tag) {
  return tag.rfind("W/", 0) == 0 ? tag.substr(2) : tag;
}

}  // namespace

bool isContentHashed(const std::string& requestPath) {
  if (requestPath.size() < 2 || requestPath[0] != '/') return false;
  const std::string name = requestPath.substr(1);
  const auto extensionDot = name.rfind('.');
  // Keeps the subtraction below from wrapping: a dot, 16 digits and the part before them must fit
  // in front of the last dot.
  if (extensionDot == std::string::npos || extensionDot < kHashDigits + 1) return false;
  // In "app.0123456789abcdef.js" the last dot is at 20, so the hash's dot must be at 3.
  const auto hashDot = extensionDot - kHashDigits - 1;
  if (name[hashDot] != '.') return false;
  // A slash is no name character, so files in subfolders do not count as hashed.
  return allOf(name.substr(0, hashDot), isNameCharacter) &&
         allOf(name.substr(hashDot + 1, kHashDigits), isLowerHex) &&
         allOf(name.substr(extensionDot + 1), isExtensionCharacter);
}

std::string cacheControl(const std::string& requestPath) {
  return isContentHashed(requestPath) ? "public, max-age=31536000, immutable" : "no-cache";
}

std::optional<std::string> entityTag(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const auto changed = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  // Converted to the system clock because the file clock's epoch differs between libraries. A file
  // of 4096 bytes changed at second 256 gets "100-1000", quotes included.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::file_clock::to_sys(changed).time_since_epoch())
                           .count();
  char tag[64];
  std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(seconds),
                static_cast<unsigned long long>(size));
  return tag;
}

bool isCopyOf(const std::filesystem::path& copy, const std::filesystem::path& file) {
  std::error_code error;
  const auto copied = std::filesystem::last_write_time(copy, error);
  if (error) return false;
  const auto changed = std::filesystem::last_write_time(file, error);
  // Equal times count as fresh.
  return !error && copied >= changed;
}

bool matches(const std::string& ifNoneMatch, const std::string& tag) {
  std::istringstream items(ifNoneMatch);
  std::string item;
  while (std::getline(items, item, ',')) {
    item = trimmed(item);
    // The weak mark is dropped on both sides, so W/"100-1000" matches "100-1000".
    if (item == "*" || withoutWeakMark(item) == withoutWeakMark(tag)) return true;
  }
  return false;
}

bool takesGzip(const std::string& acceptEncoding) {
  std::istringstream items(acceptEncoding);
  std::string item;
  while (std::getline(items, item, ',')) {
    const auto semicolon = item.find(';');
    std::string coding = trimmed(item.substr(0, semicolon));
    for (char& c : coding) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only gzip by name counts; "*" is passed over.
    if (coding != "gzip") continue;
    if (semicolon == std::string::npos) return true;
    // The first gzip item decides. For "q=0.5" the search from index 2 finds the 5, so gzip is
    // taken.
    const std::string weight = trimmed(item.substr(semicolon + 1));
    // "q=0", "q=0.0", "q=0.000": refused.
    return !(weight.rfind("q=0", 0) == 0 && weight.find_first_not_of("0.", 2) == std::string::npos);
  }
  return false;
}

}  // namespace web_file_caching
