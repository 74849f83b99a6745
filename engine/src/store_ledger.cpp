/*
 * Records paid but unfinished test orders and keeps them in a text file if a path is set. load()
 * rebuilds the state line by line, charge() adds an order and saves before reporting success, and
 * finish() removes one in memory until writeFinishes() saves. A save writes the whole ledger from
 * memory. After load() meets a file it cannot read, charging is refused and no order is left to
 * finish, so nothing overwrites that file.
 */
#include "store_ledger.h"

#include "engine/device_clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr const char* kLogTag = "SimulatedStore";
/// Refused lines named one by one in the log; the rest are counted.
constexpr int kNamedRefusals = 10;
// Eighteen digits fit in a signed 64-bit number, so std::stoll in parseLine() cannot overflow.
constexpr std::size_t kMaxNumberDigits = 18;
constexpr std::size_t kMaxProductBytes = 100;
constexpr std::string_view kOrderPrefix = "TEST.";
constexpr std::size_t kRandomDigits = 16;

// The character tests are undefined for negative char values, hence the cast to unsigned char.
bool allOf(std::string_view text, int (*test)(int)) {
  return std::all_of(text.begin(), text.end(),
                     [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

bool isNumber(std::string_view text) {
  return !text.empty() && text.size() <= kMaxNumberDigits && allOf(text, std::isdigit);
}

/// "TEST.S.N", and since ids carry a random part "TEST.S.N.R" (R: 16 hex digits).
bool isOrderId(std::string_view id) {
  if (id.substr(0, kOrderPrefix.size()) != kOrderPrefix) return false;
  std::vector<std::string_view> parts;
  // Splits at the dots and keeps empty parts: "TEST.17.3" leaves "17" and "3", while "TEST.17."
  // leaves an empty second part that isNumber() refuses.
  for (std::string_view rest = id.substr(kOrderPrefix.size());;) {
    const std::size_t dot = rest.find('.');
    parts.push_back(rest.substr(0, dot));
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  if (parts.size() < 2 || parts.size() > 3 || !isNumber(parts[0]) || !isNumber(parts[1])) {
    return false;
  }
  return parts.size() == 2 || (parts[2].size() == kRandomDigits && allOf(parts[2], std::isxdigit));
}

// The required dot matches the store's ids, which join app id and product name with one. Blanks
// are barred because they would split the ledger line into too many words.
bool isProductId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxProductBytes && id.find('.') != std::string_view::npos &&
         std::all_of(id.begin(), id.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' ||
                  c == '-';
         });
}

/// The words of `line` split at single blanks; nothing for any other spacing.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  for (;;) {
    const std::size_t blank = line.find(' ');
    result.push_back(line.substr(0, blank));
    // An empty word means a leading, doubled or trailing blank; the loop stops there and the whole
    // line is rejected.
    if (result.back().empty() || blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  if (result.back().empty()) return {};
  return result;
}

/// A refused line as the log may show it: escaped, and short.
std::string forLog(std::string_view line) {
  constexpr std::size_t kShown = 80;
  // Cut before escaping, so the escaped text may run longer than 80 characters.
  const std::string shown = escapedForLog(line.substr(0, kShown));
  return line.size() > kShown ? shown + "..." : shown;
}

std::string randomPart() {
  std::random_device device;
  const uint64_t value = (uint64_t(device()) << 32) | device();
  // Room for the 16 hex digits and the terminating zero.
  char digits[kRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

}  // namespace

void StoreLedger::keepAt(std::string path) { path_ = std::move(path); }

// Finishes not yet written are forgotten too, so those orders return if the file still lists them.
void StoreLedger::startSeries() {
  series_ = DeviceClock::now();
  next_ = 1;
  unfinished_.clear();
  unwrittenFinishes_.clear();
  unusable_.reset();
}

void StoreLedger::load() {
  // A ledger in memory has nothing to reread and keeps its orders.
  if (path_.empty()) return;
  startSeries();
  std::error_code ignored;
  // The link itself is examined, not its target, so a dangling link counts as present and goes on
  // to the read.
  if (std::filesystem::symlink_status(path_, ignored).type() ==
      std::filesystem::file_type::not_found) {
    return;
  }
  std::string why;
  std::optional<std::string> content = FileUtils::readRegularFile(path_, kMaxFileBytes, why);
  if (!content) {
    unusable_ = why;
    log(kLogTag, "the ledger " + path_ + " cannot be read (" + why +
                     "); no purchase until it can, and it is left as it is");
    return;
  }
  int refused = 0;
  std::istringstream text(std::move(*content));
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || parseLine(line)) continue;
    if (++refused <= kNamedRefusals) log(kLogTag, "ledger line refused: " + forLog(line));
  }
  if (refused > kNamedRefusals) {
    log(kLogTag, std::to_string(refused - kNamedRefusals) + " more ledger lines refused");
  }
}

bool StoreLedger::parseLine(const std::string& line) {
  if (line.size() > kMaxLineBytes) return false;
  const std::vector<std::string_view> word = words(line);
  // The order of lines is not enforced; a later series or next line replaces the earlier value.
  if (word.size() == 2 && (word[0] == "series" || word[0] == "next") && isNumber(word[1])) {
    (word[0] == "series" ? series_ : next_) = std::stoll(std::string(word[1]));
    return true;
  }
  // Besides malformed entries, this refuses an order id already in the list and anything beyond
  // the 256th order.
  if (word.size() != 3 || word[0] != "unfinished" || !isOrderId(word[1]) || !isProductId(word[2]) ||
      holds(std::string(word[1])) || unfinished_.size() >= kMaxUnfinished) {
    return false;
  }
  unfinished_.push_back({std::string(word[1]), std::string(word[2])});
  return true;
}

bool StoreLedger::holds(const std::string& orderId) const {
  return std::any_of(unfinished_.begin(), unfinished_.end(),
                     [&](const Purchase& p) { return p.orderId == orderId; });
}

std::string StoreLedger::newOrderId() {
  // Zero means no series was started, as with a ledger in memory.
  if (series_ == 0) series_ = DeviceClock::now();
  return std::string(kOrderPrefix) + std::to_string(series_) + "." + std::to_string(next_++) + "." +
         randomPart();
}

bool StoreLedger::save() const {
  if (path_.empty()) return true;
  std::ostringstream text;
  text << "series " << series_ << "\nnext " << next_ << "\n";
  for (const Purchase& purchase : unfinished_) {
    text << "unfinished " << purchase.orderId << " " << purchase.productId << "\n";
  }
  const std::string content = text.str();
  const auto* begin = reinterpret_cast<const uint8_t*>(content.data());
  if (FileUtils::instance().writeFile(path_, {begin, content.size()})) return true;
  log(kLogTag, "ledger not written: " + path_);
  return false;
}

std::optional<Purchase> StoreLedger::charge(const std::string& productId, std::string& why) {
  if (unusable_) {
    why = "the store's ledger cannot be read (" + *unusable_ + ")";
    return std::nullopt;
  }
  if (!isProductId(productId)) {
    why = "unknown product";
    return std::nullopt;
  }
  if (unfinished_.size() >= kMaxUnfinished) {
    why = "too many unfinished purchases";
    return std::nullopt;
  }
  // The order must be in the list for save() to write it. On failure it is taken out again, but
  // its number stays used, so the next id skips it.
  unfinished_.push_back({newOrderId(), productId});
  if (!save()) {
    unfinished_.pop_back();
    why = "the store's ledger cannot be written";
    return std::nullopt;
  }
  return unfinished_.back();
}

bool StoreLedger::finish(const std::string& orderId) {
  const auto found = std::find_if(unfinished_.begin(), unfinished_.end(),
                                  [&](const Purchase& p) { return p.orderId == orderId; });
  if (found == unfinished_.end()) return false;
  unfinished_.erase(found);
  // A charge made before writeFinishes() already saves the file without this order, yet the id
  // waits here until it is reported.
  unwrittenFinishes_.push_back(orderId);
  return true;
}

std::vector<std::string> StoreLedger::writeFinishes() {
  // On a failed save the ids stay queued for the next call. Without a path save() succeeds at
  // once, so they are returned right away.
  if (unwrittenFinishes_.empty() || !save()) return {};
  return std::exchange(unwrittenFinishes_, {});
}

}  // namespace engine
