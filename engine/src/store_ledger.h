#pragma once

#include "engine/purchase_service.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The test store's ledger: the purchases paid for and not yet finished by the game, and how
/// the next order is named. Kept in memory, or in a file replaced atomically at every change.
///
/// The file is text, one entry a line: "series S" (the device second the ledger began), "next
/// N", then "unfinished ORDER PRODUCT" for each purchase, oldest first. An order id also holds
/// a random part, so ids never repeat even when the file is lost, damaged or not written.
///
/// Like a real store's, it is bounded: `kMaxUnfinished` orders at most, a file of at most
/// `kMaxFileBytes`. A file that cannot be read as a ledger (not a regular file, too large)
/// leaves the ledger unusable until it is loaded again: nothing is charged and the file is
/// never written over, so the orders in it stay for whoever looks.
class StoreLedger {
 public:
  static constexpr std::size_t kMaxUnfinished = 256;
  static constexpr std::size_t kMaxLineBytes = 200;
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  /// From now on the ledger lives in `path` ("" keeps it in memory).
  void keepAt(std::string path);
  /// Reads the file again; a missing file is an empty ledger, a line that is not one the
  /// ledger writes is refused with a log line.
  void load();

  /// Records a payment for `productId` under a new order id, once the ledger holds it;
  /// nothing, with `why`, when it cannot (the file cannot be written, too many unfinished
  /// orders, an unusable ledger): then nothing is paid.
  std::optional<Purchase> charge(const std::string& productId, std::string& why);
  /// Forgets `orderId` in memory; false when no such order is unfinished. The file follows
  /// at the next `writeFinishes`, once for any number of finishes.
  bool finish(const std::string& orderId);
  /// True when finishes wait for `writeFinishes`.
  bool hasUnwrittenFinishes() const { return !unwrittenFinishes_.empty(); }
  /// Writes the finishes made since the last write; the order ids that are now finished for
  /// good (none while the file cannot be written: they are tried again with the next write).
  std::vector<std::string> writeFinishes();
  const std::vector<Purchase>& unfinished() const { return unfinished_; }

 private:
  void startSeries();
  bool parseLine(const std::string& line);
  bool holds(const std::string& orderId) const;
  std::string newOrderId();
  bool save() const;

  std::string path_;
  int64_t series_ = 0;
  int64_t next_ = 1;
  std::vector<Purchase> unfinished_;
  std::vector<std::string> unwrittenFinishes_;
  /// Why the file could not be read as a ledger; nothing when it could.
  std::optional<std::string> unusable_;
};

}  // namespace engine
