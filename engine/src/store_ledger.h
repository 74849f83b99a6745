#pragma once

#include "engine/purchase_service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The test store's ledger: the purchases paid for and not yet finished by the game, and how
/// the next order is named. Kept in memory, or in a file replaced atomically at every change.
///
/// The file is text, one entry a line: "series S" (the device second the ledger began, so that
/// order ids stay unique even if the file is lost), "next N", then "unfinished ORDER PRODUCT"
/// for each purchase, oldest first.
class StoreLedger {
 public:
  /// From now on the ledger lives in `path` ("" keeps it in memory).
  void keepAt(std::string path);
  /// Reads the file again; a missing file is an empty ledger, a damaged line is logged and
  /// skipped.
  void load();

  /// Records a payment for `productId`, under a new order id.
  Purchase charge(const std::string& productId);
  /// Forgets `orderId`; false when no such order is unfinished.
  bool finish(const std::string& orderId);
  const std::vector<Purchase>& unfinished() const { return unfinished_; }

 private:
  void startSeries();
  bool parseLine(const std::string& line);
  void save() const;

  std::string path_;
  int64_t series_ = 0;
  int64_t next_ = 1;
  std::vector<Purchase> unfinished_;
};

}  // namespace engine
