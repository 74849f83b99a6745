#include "engine/device.h"

#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sink = std::make_unique<RecordingDeviceSink>();
    recorder = sink.get();
    Device::setSink(std::move(sink));
  }
  void TearDown() override { Device::setSink(nullptr); }

  RecordingDeviceSink* recorder = nullptr;
};

TEST_F(DeviceTest, OnlyAbsoluteHttpAndHttpsUrlsReachTheBrowser) {
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/apps/frydle_tokutei_a.html", true},
      {"https://example.org/", true},
      {"HTTPS://EXAMPLE.ORG/page?a=1&b=2#top", true},
      {"https://user@example.org/", false},
      {"https://user:secret@example.org/", false},
      {"https://example.org:8443/", true},
      {"https://example.org/@someone", true},
      {"https://example.org:0/", false},
      {"https://example.org:99999/", false},
      {"https://example.org/\xe2\x80\xae"
       "gnp.exe",
       false},
      {"https://example.org/\xc2\x85", false},
      {"https://example.org", true},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"--help", false},
      {"-https://example.org", false},
      {"example.org/page", false},
      {"http:/example.org", false},
      {"http://", false},
      {"http:///etc/passwd", false},
      {"https://:443/", false},
      {"https://example.org/a b", true},
      {"https://example.org?x=1", true},
      {"https://example.org/ページ", true},
      {" https://example.org/", false},
      {"https://example.org/\n", false},
      {"https://example.org/\t", false},
      {std::string("https://example.org/\0x", 21), false},
      {"https://example.org/\x7f", false},
      {"", false},
      {"https://example.org/" + std::string(4076, 'a'), true},
      {"https://example.org/" + std::string(4077, 'a'), false},
  };
  for (const auto& c : cases) {
    recorder->clear();
    EXPECT_EQ(Device::openURL(c.url), c.opens) << c.url;
    EXPECT_EQ(recorder->urls().size(), c.opens ? 1u : 0u) << c.url;
  }
}

// The log line shows what was refused, but never a password or a control character.
TEST_F(DeviceTest, ARefusedUrlIsLoggedWithoutItsPasswordOrControlCharacters) {
  struct Case {
    const char* url;
    const char* logged;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "file:///etc/passwd"},
      {"https://me:hunter2@example.org/\x1b[2J", "https://***@example.org/\\x1B[2J"},
  };
  for (const Case& c : cases) {
    const uint64_t from = LogCapture::nextSequence();
    Device::openURL(c.url);
    EXPECT_EQ(LogCapture::linesSince(from),
              std::vector<std::string>{std::string("Device: refused to open URL: ") + c.logged});
  }
}

TEST_F(DeviceTest, VibrationReachesTheSinkOnlyForAPositiveTime) {
  Device::vibrate(0.2f);
  Device::vibrate(0.0f);
  Device::vibrate(-1.0f);
  EXPECT_EQ(recorder->vibrations(), std::vector<float>{0.2f});
}

}  // namespace
}  // namespace engine
