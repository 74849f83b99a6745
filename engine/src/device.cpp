/*
 * Checks URL and vibration requests, then passes them to one process-wide sink. That sink is built
 * by makePlatformDeviceSink() on first use; setSink() replaces it, and a null argument brings the
 * platform sink back.
 */
#include "engine/device.h"

#include "engine/log.h"
#include "engine/web_address.h"
#include "platform_device_sink.h"

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 4096;

std::unique_ptr<DeviceSink>& installedSink() {
  static std::unique_ptr<DeviceSink> sink = makePlatformDeviceSink();
  return sink;
}

}  // namespace

bool Device::isOpenableUrl(std::string_view url) {
  return url.size() <= kMaxUrlLength && WebAddress::parse(url).has_value();
}

bool Device::openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    log("Device", "refused to open URL: " + WebAddress::forLog(url));
    return false;
  }
  return sink().openURL(url);
}

void Device::vibrate(float seconds) {
  // Negated so that NaN is dropped along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  sink().vibrate(seconds);
}

void Device::setSink(std::unique_ptr<DeviceSink> sink) {
  installedSink() = sink ? std::move(sink) : makePlatformDeviceSink();
}

DeviceSink& Device::sink() { return *installedSink(); }

}  // namespace engine
