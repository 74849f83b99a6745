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
};

Capture& capture() {
  // Never destroyed: workers may still log while static destructors run.
  static Capture* instance = new Capture;
  return *instance;
}

void append(Capture& c, std::string_view tag, std::string_view line) {
  std::string text;
  text.reserve(tag.size() + 2 + line.size());
  text.append(tag).append(": ").append(line);
  if (c.echo) std::fprintf(stderr, "%s\n", text.c_str());
  c.lines.push_back(std::move(text));
  if (c.lines.size() > LogCapture::kCapacity) {
    c.lines.pop_front();
    ++c.firstSequence;
  }
}

}  // namespace

void log(std::string_view tag, std::string_view line) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  append(c, tag, line);
}

void logOnce(std::string_view key, std::string_view tag, std::string_view line) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
  if (!c.onceKeys.emplace(key).second) return;
  append(c, tag, line);
}

std::vector<std::string> LogCapture::lines() { return linesSince(0); }

std::vector<std::string> LogCapture::linesSince(uint64_t sequence) {
  Capture& c = capture();
  std::lock_guard lock(c.mutex);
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

}  // namespace engine
