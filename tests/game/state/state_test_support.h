/*
 * Gives each state test an empty key-value store in its own folder, and puts the process-wide
 * store, device clock and log capture into a known condition before the test body runs. Because
 * that state is shared, tests in one process have to run one after another.
 */
#pragma once

#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A fresh store file per test, a device clock the test moves by hand and the UTC zone.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart; the counter separates
    // tests within one program.
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_state_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder()));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(store().open((folder_ / "store.db").string()));
    setDeviceNow(1700000000);
    engine::DeviceClock::setSource([this] { return double(deviceNow_.load()); });
    engine::DeviceClock::setTimeZone("UTC");
    engine::LogCapture::clear();
    engine::LogCapture::resetOnce();
    engine::LogCapture::setEchoToStderr(false);
  }

  void TearDown() override {
    store().close();
    // The clock source captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    engine::DeviceClock::useSystemClock();
    std::filesystem::remove_all(folder_);
  }

  static engine::KvStore& store() { return engine::KvStore::shared(); }
  void setDeviceNow(int64_t seconds) { deviceNow_ = seconds; }
  void advanceDevice(int64_t seconds) { deviceNow_ += seconds; }

  // An absent key and an empty array both come back as an empty vector.
  static std::vector<uint8_t> bytesOf(const char* key) {
    return store().getBytes(key).value_or(std::vector<uint8_t>{});
  }
  static bool logged(const std::string& text) {
    for (const std::string& line : engine::LogCapture::lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  static int nextFolder() {
    static int counter = 0;
    return ++counter;
  }

  std::filesystem::path folder_;
  std::atomic<int64_t> deviceNow_{0};
};
