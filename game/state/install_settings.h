#pragma once

#include "engine/web_address.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What differs from one installation to the next: the addresses of the maker's servers, the
/// desktop's rewarded-video amount and whether it shows placeholder ads. They live in
/// "fryer/settings.ini" in the user's config folder, which is written with the defaults on
/// first run; "--settings FILE" reads another file and "--server URL" points the game at
/// another maker's server.
///
/// Addresses left empty in the file follow the maker's server: the one given by "--server",
/// else the embedded one once `useEmbeddedServer` names it, else `kFallbackServer`.
class InstallSettings {
 public:
  static constexpr int kDefaultVideoReward = 50;
  static constexpr int kMaxVideoReward = 1000000;
  static constexpr const char* kFallbackServer = "http://127.0.0.1:8080";
  static constexpr const char* kSettingsFileName = "settings.ini";
  /// A larger settings file, or anything but a regular file, is not read: the defaults apply.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;
  /// Problems beyond this many are summed up in one last message.
  static constexpr std::size_t kMaxProblemsReported = 100;

  // Paths of the maker's site and server, as the game asks for them.
  static constexpr const char* kTermsPath = "/apps/frydle_kiyaku.html";
  static constexpr const char* kNewsMarkerPath = "/apps/frydle_news.html";
  static constexpr const char* kNewsPagePath = "/apps/frydle_news_a.html";
  static constexpr const char* kPurchaseNoticePath = "/apps/frydle_tokutei_a.html";
  static constexpr const char* kSocialPagePath = "/apps/frydle_official.html";
  static constexpr const char* kTickerPath = "/telop_android.txt";

  /// The install options of a command line; other arguments are passed over.
  struct CommandLine {
    std::optional<std::string> server;
    std::optional<std::filesystem::path> settingsFile;
    /// One line for each install option that is missing its value.
    std::vector<std::string> problems;
  };

  // Reading. Every problem found is kept in `messages()` and logged, control characters
  // escaped and user names and passwords left out; a value that cannot be used is replaced by
  // its default, so loading always gives usable settings.
  static CommandLine readCommandLine(int argc, const char* const* argv);
  /// `readCommandLine`, then `load` of "--settings FILE" (or the default file), then
  /// "--server URL".
  static InstallSettings fromCommandLine(int argc, const char* const* argv);
  /// The same of a command line read before.
  static InstallSettings fromCommandLine(const CommandLine& options);
  /// Reads `file`; when it does not exist and `createWhenMissing`, writes it with the defaults.
  static InstallSettings load(const std::filesystem::path& file, bool createWhenMissing);
  /// $XDG_CONFIG_HOME/fryer/settings.ini or ~/.config/fryer/settings.ini.
  static std::filesystem::path defaultFile();
  /// $XDG_DATA_HOME/fryer or ~/.local/share/fryer: the store and the host's files.
  static std::filesystem::path dataFolder();
  /// The text of a new settings file.
  static std::string defaultFileText();

  // Changing.
  /// Makes `url` the maker's server for the time, the site and the ticker file, above what
  /// the file says. False, with a message, when `url` is not an http or https address.
  bool overrideServer(const std::string& url);
  /// The embedded server's address, used where neither the file nor "--server" gave one.
  void useEmbeddedServer(const std::string& baseUrl);
  /// True once "--server" named the maker's server; the embedded one is then not needed.
  bool hasServerOverride() const { return serverOverride_.has_value(); }

  // Addresses: whole http or https URLs without a trailing slash.
  /// "scheme://host[:port]" of the time server; the game adds "/gettime".
  std::string timeServerUrl() const;
  /// The maker's web site, under which the pages below live.
  std::string siteUrl() const;
  std::string termsPageUrl() const;
  std::string newsMarkerPageUrl() const;
  std::string newsPageUrl() const;
  std::string purchaseNoticePageUrl() const;
  /// The whole address of "telop_android.txt".
  std::string tickerFileUrl() const;
  /// The maker's transfer code service, under the site: "SITE/transfer".
  std::string transferServiceUrl() const;
  /// The maker's social-network page, opened in the browser.
  std::string socialPageUrl() const;

  /// A-POINT the desktop host pays for one watched rewarded video.
  int videoRewardAmount() const { return videoReward_; }
  /// Whether the desktop host lays its placeholder ad panels over the game (off by default).
  bool showsAdPlaceholders() const { return adPlaceholders_; }

  /// The file the settings came from (it may not exist).
  const std::filesystem::path& file() const { return file_; }
  /// Every problem met while loading or overriding, each naming the file and line or the
  /// option.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  void readFile(bool createWhenMissing);
  void applyEntry(int line, const std::string& key, const std::string& value);
  void report(std::string message);
  engine::WebAddress serverBase() const;
  engine::WebAddress site() const;

  std::filesystem::path file_;
  std::optional<engine::WebAddress> timeServer_;
  std::optional<engine::WebAddress> site_;
  std::optional<engine::WebAddress> ticker_;
  std::optional<engine::WebAddress> socialPage_;
  std::optional<engine::WebAddress> serverOverride_;
  std::optional<engine::WebAddress> embedded_;
  int videoReward_ = kDefaultVideoReward;
  bool adPlaceholders_ = false;
  std::vector<std::string> messages_;
};
