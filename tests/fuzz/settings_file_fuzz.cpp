// Fuzz entry for the install settings file: whatever the file holds, loading gives settings
// the game can use. Every address it hands out is a plain http or https address that reads
// back as itself, the time server has no path, and the video reward stays in its range.
#include "engine/log.h"
#include "engine/web_address.h"
#include "state/install_settings.h"
#include "state/settings_text.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using engine::WebAddress;

void require(bool condition) {
  if (!condition) std::abort();
}

bool isPlainText(std::string_view text) {
  for (unsigned char c : text) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

void requireUsableAddress(const std::string& url) {
  require(isPlainText(url));
  const auto address = WebAddress::parse(url);
  require(address.has_value());
  require(address->scheme == "http" || address->scheme == "https");
  require(!address->host.empty() && address->port >= 1 && address->port <= 65535);
  require(address->text() == url);
}

const std::filesystem::path& scratchFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("fuzz_settings_" + std::to_string(::getpid()) + ".ini");
  return file;
}

void checkLines(std::string_view text) {
  const SettingsText parsed = SettingsText::parse(text, "settings.ini");
  int previous = 0;
  for (const SettingsText::Entry& entry : parsed.entries) {
    require(entry.line > previous);
    previous = entry.line;
    require(!entry.key.empty() && entry.key.find('\n') == std::string::npos);
    require(entry.value.find('\n') == std::string::npos);
    for (const std::string& part : {entry.key, entry.value}) {
      require(part.empty() || (part.front() != ' ' && part.back() != ' '));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Loading logs every problem it meets; a million runs need not print them.
  static const bool quiet = (engine::LogCapture::setEchoToStderr(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkLines(text);
  if (const auto address = WebAddress::parse(text)) {
    require(WebAddress::parse(address->text()).has_value());
    require(WebAddress::parse(address->text())->text() == address->text());
  }

  {
    std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
  }
  const InstallSettings settings = InstallSettings::load(scratchFile(), false);
  for (const std::string& url :
       {settings.timeServerUrl(), settings.siteUrl(), settings.termsPageUrl(),
        settings.newsMarkerPageUrl(), settings.newsPageUrl(), settings.purchaseNoticePageUrl(),
        settings.tickerFileUrl(), settings.socialPageUrl()}) {
    requireUsableAddress(url);
  }
  require(WebAddress::parse(settings.timeServerUrl())->path.empty());
  require(settings.videoRewardAmount() >= 1 &&
          settings.videoRewardAmount() <= InstallSettings::kMaxVideoReward);
  return 0;
}
