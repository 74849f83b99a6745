// The browser page's vibrator and browser: navigator.vibrate, and a new tab for a URL.
#include "engine/device.h"
#include "engine/log.h"
#include "platform_device_sink.h"

#include <cmath>

// The browser's side, in page_device.js.
extern "C" {
void engine_vibrate(int milliseconds);
int engine_open_tab(const char* url);
int engine_copy_text(const char* text);
}

namespace engine {
namespace {

class WebDeviceSink : public DeviceSink {
 public:
  void vibrate(float seconds) override {
    engine_vibrate(static_cast<int>(std::lround(seconds * 1000.0f)));
  }
  bool openURL(const std::string& url) override {
    if (engine_open_tab(url.c_str()) != 0) return true;
    log("Device", "the browser did not open " + url);
    return false;
  }
  bool copyText(const std::string& text) override { return engine_copy_text(text.c_str()) != 0; }
};

}  // namespace

std::unique_ptr<DeviceSink> makePlatformDeviceSink() { return std::make_unique<WebDeviceSink>(); }

}  // namespace engine
