#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where vibration and URL opening end up: the desktop (default) or a recorder.
class DeviceSink {
 public:
  virtual ~DeviceSink() = default;
  /// `seconds` of vibration.
  virtual void vibrate(float seconds) = 0;
  /// Receives only URLs that passed `Device::isOpenableUrl`; true when the opener started.
  virtual bool openURL(const std::string& url) = 0;
  /// Puts `text` on the clipboard; true when the platform took it.
  virtual bool copyText(const std::string& text) = 0;
};

/// The device's vibrator and browser. Main thread only.
class Device {
 public:
  /// `seconds` of vibration; zero or less does nothing.
  static void vibrate(float seconds);
  /// Opens an absolute http or https URL in the browser as `WebAddress::toOpen` gives it: what
  /// follows its host percent-encoded as a browser sends it (Japanese text, blanks). What it
  /// refuses (another scheme, no host, a user name or password, a bad port, control or
  /// bidirectional characters, more than 4096 bytes) is logged, and the sink never sees it.
  static bool openURL(const std::string& url);
  static bool isOpenableUrl(std::string_view url);
  /// Puts `text` on the system's clipboard; false (logged) when it could not.
  static bool copyText(const std::string& text);

  /// Installs `sink`; null goes back to the desktop sink.
  static void setSink(std::unique_ptr<DeviceSink> sink);
  static DeviceSink& sink();
};

/// The desktop: vibration is a log line; URLs go to `xdg-open` (argument vector, no shell).
class DesktopDeviceSink : public DeviceSink {
 public:
  void vibrate(float seconds) override;
  bool openURL(const std::string& url) override;
  /// The window system's clipboard (SDL's); false without a window system.
  bool copyText(const std::string& text) override;
};

/// Keeps every call, for tests and the headless harness.
class RecordingDeviceSink : public DeviceSink {
 public:
  void vibrate(float seconds) override { vibrations_.push_back(seconds); }
  bool openURL(const std::string& url) override {
    urls_.push_back(url);
    return true;
  }

  bool copyText(const std::string& text) override {
    copied_.push_back(text);
    return true;
  }

  const std::vector<float>& vibrations() const { return vibrations_; }
  const std::vector<std::string>& copied() const { return copied_; }
  const std::vector<std::string>& urls() const { return urls_; }
  void clear() {
    vibrations_.clear();
    urls_.clear();
    copied_.clear();
  }

 private:
  std::vector<float> vibrations_;
  std::vector<std::string> urls_;
  std::vector<std::string> copied_;
};

}  // namespace engine
