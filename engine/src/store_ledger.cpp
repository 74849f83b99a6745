/*
 * Keeps simulated purchases from payment until the game finishes them. charge() and finish()
 * change the list in memory and then rewrite the whole file through save(), while load() goes the
 * other way, filling the same fields line by line. With an empty path both file steps return at
 * once, so the ledger works in memory alone.
 */
#include "store_ledger.h"

#include "engine/device_clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kLogTag = "SimulatedStore";

}  // namespace

void StoreLedger::keepAt(std::string path) { path_ = std::move(path); }

void StoreLedger::startSeries() {
  series_ = DeviceClock::now();
  next_ = 1;
  unfinished_.clear();
}

void StoreLedger::load() {
  if (path_.empty()) return;
  // Defaults come first: whatever the file lacks keeps a usable value, and clearing the list stops
  // a second load from adding the same purchases twice.
  startSeries();
  const auto bytes = FileUtils::instance().readFile(path_);
  if (!bytes) return;
  std::istringstream text(std::string(bytes->begin(), bytes->end()));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && !parseLine(line)) log(kLogTag, "ledger line skipped: " + line);
  }
}

bool StoreLedger::parseLine(const std::string& line) {
  std::istringstream words(line);
  std::string kind;
  words >> kind;
  if (kind == "series" || kind == "next") {
    int64_t value = 0;
    if (!(words >> value) || value < 0) return false;
    (kind == "series" ? series_ : next_) = value;
    return true;
  }
  Purchase purchase;
  if (kind != "unfinished" || !(words >> purchase.orderId >> purchase.productId)) return false;
  unfinished_.push_back(std::move(purchase));
  return true;
}

void StoreLedger::save() const {
  if (path_.empty()) return;
  std::ostringstream text;
  text << "series " << series_ << "\nnext " << next_ << "\n";
  for (const Purchase& purchase : unfinished_) {
    text << "unfinished " << purchase.orderId << " " << purchase.productId << "\n";
  }
  const std::string content = text.str();
  const auto* begin = reinterpret_cast<const uint8_t*>(content.data());
  if (!FileUtils::instance().writeFile(path_, {begin, content.size()})) {
    log(kLogTag, "ledger not written: " + path_);
  }
}

Purchase StoreLedger::charge(const std::string& productId) {
  // Zero means no series has begun, as when load() returned early for want of a path.
  if (series_ == 0) startSeries();
  // With series 1700 and next 3 the id is "TEST.1700.3"; save() then stores next 4, so a reload
  // does not hand out the same id.
  Purchase purchase{"TEST." + std::to_string(series_) + "." + std::to_string(next_++), productId};
  unfinished_.push_back(purchase);
  save();
  return purchase;
}

bool StoreLedger::finish(const std::string& orderId) {
  const auto found = std::find_if(unfinished_.begin(), unfinished_.end(),
                                  [&](const Purchase& p) { return p.orderId == orderId; });
  if (found == unfinished_.end()) return false;
  unfinished_.erase(found);
  save();
  return true;
}

}  // namespace engine
