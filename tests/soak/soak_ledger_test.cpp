// The soak's ledger counts only what can be a seed: a wrong type read back from the store is
// reported, never counted past the ledger's tables.
#include "soak_ledger.h"

#include <gtest/gtest.h>

namespace {

TEST(SoakLedger, CountsOnlySeedTypes) {
  SoakLedger ledger;
  for (int wrong : {-1, 0, 4, 1'000'000}) EXPECT_FALSE(ledger.countSeedPut(wrong)) << wrong;
  EXPECT_TRUE(ledger.countSeedPut(2));
  EXPECT_TRUE(ledger.countSeedPut(3));
  EXPECT_EQ(ledger.seedsPut, (std::array<int, 4>{0, 0, 1, 1}));
  EXPECT_EQ(ledger.spent, 77);
}

}  // namespace
