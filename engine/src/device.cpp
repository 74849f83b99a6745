/*
 * Forwards clipboard, browser and vibration requests to one installed DeviceSink, the platform's
 * own unless setSink replaces it. A URL must first pass WebAddress::toOpen, and the sink gets the
 * encoded result, not the caller's text.
 */
#include "engine/device.h"

#include "engine/log.h"
#include "engine/web_address.h"
#include "platform_device_sink.h"

namespace engine {
namespace {

std::unique_ptr<DeviceSink>& installedSink() {
  static std::unique_ptr<DeviceSink> sink = makePlatformDeviceSink();
  return sink;
}

}  // namespace

bool Device::isOpenableUrl(std::string_view url) { return WebAddress::toOpen(url).has_value(); }

bool Device::copyText(const std::string& text) {
  if (sink().copyText(text)) return true;
  log("Device", "the clipboard did not take the text");
  return false;
}

bool Device::openURL(const std::string& url) {
  const std::optional<std::string> toOpen = WebAddress::toOpen(url);
  if (!toOpen) {
    log("Device", "refused to open URL: " + WebAddress::forLog(url));
    return false;
  }
  return sink().openURL(*toOpen);
}

void Device::vibrate(float seconds) {
  // Written as a negated comparison so that NaN is dropped along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  sink().vibrate(seconds);
}

void Device::setSink(std::unique_ptr<DeviceSink> sink) {
  // Null puts the platform's sink back.
  installedSink() = sink ? std::move(sink) : makePlatformDeviceSink();
}

DeviceSink& Device::sink() { return *installedSink(); }

}  // namespace engine
