/*
 * Collects log lines in one process-wide store that holds a limited number of the newest, and can
 * echo them to stderr. The logging and LogCapture functions share that store under a single mutex.
 * Lines are numbered, so a caller can take nextSequence, do some work and then ask linesSince for
 * what was added. escapedForLog stands apart and touches no shared state; append writes text as it
 * gets it, so escaping comes before logging.
 */
#include "engine/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Capture {
  std::mutex mutex;
  std::deque<std::string> lines;
  uint64_t firstSequence = 0;  ///< sequence number of lines.front()
  std::set<std::string, std::less<>> onceKeys;
  bool echo = true;
  bool keep = true;
};

Capture& capture() {
  // Never destroyed: workers may still log while static destructors run.
  static Capture* instance = new Capture;
  return *instance;
}

// The caller holds the mutex, which also keeps echoed lines in the order they are stored.
void append(Capture& c, std::string_view tag, std::string_view line) {
  std::string text;
  text.reserve(tag.size() + 2 + line.size());
  text.append(tag).append(": ").append(line);
  if (c.echo) std::fprintf(stderr, "%s\n", text.c_str());
  if (!c.keep) {
    ++c.firstSequence;
    return;
  }
  c.lines.push_back(std::move(text));
  // The oldest line makes room, and firstSequence moves on so that it still names the new front.
  if (c.lines.size() > LogCapture::kCapacity) {
    c.lines.pop_front();
    ++c.firstSequence;
  }
}

/// The length of the UTF-8 sequence at the start of `text` and its code point; 0 when the
/// bytes there are not one.
std::size_t decodeUtf8(std::string_view text, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  // 0x80 to 0xBF cannot start a sequence, 0xC0 and 0xC1 could only start overlong ones, and leads
  // above 0xF4 lie past the last code point.
  if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || text.size() < length) return 0;
  // The shift leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  // E2 80 AE thus grows from 0x2 through 0x80 to 0x202E.
  codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

// Covers control characters, line breaks among them, and marks that change text direction; either
// can make a logged line read as something else.
bool disguisesText(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string escapedForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escape[16];
  while (!text.empty()) {
    char32_t codePoint = 0;
    const std::size_t length = decodeUtf8(text, codePoint);
    if (length == 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[0]));
      out += escape;
      // Skips one byte only, so a valid character right after a broken one is still read.
      text.remove_prefix(1);
      continue;
    }
    if (!disguisesText(codePoint)) {
      out.append(text.substr(0, length));
    } else if (codePoint < 0x80) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(codePoint));
      out += escape;
    } else {
      std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(codePoint));
      out += escape;
    }
    text.remove_prefix(length);
  }
  return out;
}

void log(std::string_view tag, std::string_view line) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  append(c, tag, line);
}

void logOnce(std::string_view key, std::string_view tag, std::string_view line) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  // The key alone decides: a different line under a known key is dropped too, until resetOnce.
  if (!c.onceKeys.emplace(key).second) return;
  append(c, tag, line);
}

// Takes no lock here, as linesSince locks the same non-recursive mutex.
std::vector<std::string> LogCapture::lines() { return linesSince(0); }

std::vector<std::string> LogCapture::linesSince(uint64_t sequence) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  // With firstSequence 100 and five lines, 103 skips three and returns two, 50 returns all five
  // and 105 none.
  const uint64_t skip = sequence > c.firstSequence ? sequence - c.firstSequence : 0;
  if (skip >= c.lines.size()) return {};
  return {c.lines.begin() + static_cast<std::ptrdiff_t>(skip), c.lines.end()};
}

uint64_t LogCapture::nextSequence() {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  return c.firstSequence + c.lines.size();
}

void LogCapture::clear() {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  // Counting the dropped lines keeps nextSequence unchanged: 10 with three lines becomes 13 with
  // none.
  c.firstSequence += c.lines.size();
  c.lines.clear();
}

void LogCapture::resetOnce() {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  c.onceKeys.clear();
}

void LogCapture::setEchoToStderr(bool on) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  c.echo = on;
}

void LogCapture::setKeeping(bool on) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  c.keep = on;
}

}  // namespace engine
