#pragma once

#include "engine/kv_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

/// Stores the elements as 32-bit little-endian integers, the stored form of status arrays.
inline void storeArray(const char* key, const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes;
  for (int32_t v : values) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(u >> shift));
  }
  engine::KvStore::shared().setBytes(key, bytes);
}

// The shared store on a fresh file of its own for each test.
class RulesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_rules_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(store().open((folder_ / "store.db").string()));
  }

  void TearDown() override {
    store().close();
    std::filesystem::remove_all(folder_);
  }

  static engine::KvStore& store() { return engine::KvStore::shared(); }

 private:
  std::filesystem::path folder_;
};
