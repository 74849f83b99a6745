/*
 * Builds an installation's settings from the command line and a key-value file, then answers
 * address requests from them. Loading fills the members entry by entry and turns each problem into
 * a message while a default stands in, so it does not stop at a bad line. The address getters keep
 * no result: at each call they weigh the command-line server, the file's address and the embedded
 * server anew, so a server named after loading counts from the next call.
 */
#include "state/install_settings.h"

#include "engine/file_utils.h"
#include "engine/log.h"
#include "state/settings_text.h"
#include "state/user_folders.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>

using engine::WebAddress;

// Sections:
//   helpers        the keys of the file, messages' quoting, whole-file writing, server
//                  addresses
//   reading        the command line, the file (created with the defaults when missing), one
//                  entry at a time, the server options, the problems reported
//   addresses      the maker's server and site, and every address built from them

namespace {

constexpr std::string_view kLogTag = "InstallSettings";

// applyEntry handles the last two by name and takes the rest for addresses, with SocialPage as its
// final case. A new key needs its own branch there, or its value would land in the social page.
enum class Key { TimeServer, Site, Ticker, SocialPage, VideoReward, AdPlaceholders };

const std::map<std::string, Key, std::less<>>& keys() {
  static const std::map<std::string, Key, std::less<>> kKeys{
      {"time_server", Key::TimeServer},
      {"site", Key::Site},
      {"ticker", Key::Ticker},
      {"social_page", Key::SocialPage},
      {"video_reward", Key::VideoReward},
      {"ad_placeholders", Key::AdPlaceholders},
  };
  return kKeys;
}

// What the file says is shown in its messages as it stands, but for a user name and password.
std::string quoted(const std::string& text) { return "\"" + WebAddress::forLog(text) + "\""; }

// Written beside the target and renamed over it, so an interrupted write leaves no half file.
bool writeWholeFile(const std::filesystem::path& file, const std::string& text,
                    std::string& error) {
  std::error_code folderError;
  std::filesystem::create_directories(file.parent_path(), folderError);
  // The error code is tested, not the return value, because create_directories also returns false
  // when the folder already exists.
  if (folderError) {
    error = folderError.message();
    return false;
  }
  auto temporary = file;
  // Appends to the name itself, so "settings.ini" gives "settings.ini.new" in the same folder and
  // the rename stays within one file system.
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Flushed and tested here, since an error met only when the destructor closes the stream would
    // go unnoticed. The enclosing block closes the file before it is renamed.
    if (!(out << text) || !out.flush()) {
      error = std::strerror(errno);
      return false;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) {
    // The text is taken first because the clean-up below reuses renameError and would overwrite
    // it.
    error = renameError.message();
    std::filesystem::remove(temporary, renameError);
    return false;
  }
  return true;
}

// The time server is asked for "/gettime" at its root: an address with a path or a query is
// refused.
std::optional<WebAddress> parseServer(const std::string& text) {
  auto address = WebAddress::parse(text);
  if (!address || !address->path.empty() || !address->query.empty()) return std::nullopt;
  return address;
}

// Works on its own copy and appends to the path already there: a site whose path is "/game" gives
// "/game/apps/frydle_news.html" for the news marker.
WebAddress withPath(WebAddress address, const char* path) {
  address.path += path;
  return address;
}

}  // namespace

// Takes both "--server URL" and "--server=URL"; when an option is repeated, the last value wins.
// "--server=" counts as given with an empty value, not as missing one.
InstallSettings::CommandLine InstallSettings::readCommandLine(int argc, const char* const* argv) {
  CommandLine options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    for (const std::string_view flag : {"--server", "--settings"}) {
      std::optional<std::string> value;
      if (argument == flag) {
        if (i + 1 < argc) {
          // Steps past the value as well, so the outer loop does not examine it as an option of
          // its own.
          value = argv[++i];
        } else {
          options.problems.push_back(std::string(flag) + " needs a value");
        }
      } else if (argument.starts_with(flag) && argument.substr(flag.size()).starts_with("=")) {
        value = std::string(argument.substr(flag.size() + 1));
      }
      if (!value) continue;
      if (flag == "--server") {
        options.server = *value;
      } else {
        options.settingsFile = *value;
      }
      break;
    }
  }
  return options;
}

InstallSettings InstallSettings::fromCommandLine(int argc, const char* const* argv) {
  return fromCommandLine(readCommandLine(argc, argv));
}

InstallSettings InstallSettings::fromCommandLine(const CommandLine& options) {
  // Only the default file is created when missing; one named with "--settings" is not.
  auto settings =
      options.settingsFile ? load(*options.settingsFile, false) : load(defaultFile(), true);
  // The command line is read before any settings object exists, so its problems wait in the
  // options until now. They follow the file's messages and count towards the same limit.
  for (const auto& problem : options.problems) settings.report(problem);
  if (options.server) settings.overrideServer(*options.server);
  return settings;
}

InstallSettings InstallSettings::load(const std::filesystem::path& file, bool createWhenMissing) {
  InstallSettings settings;
  settings.file_ = file;
  settings.readFile(createWhenMissing);
  return settings;
}

std::filesystem::path InstallSettings::defaultFile() {
  return user_folders::config() / kSettingsFileName;
}

std::filesystem::path InstallSettings::dataFolder() { return user_folders::data(); }

// The values written here must equal the member defaults: a run that creates the file does not
// read it back, so a difference would show only at the next start.
std::string InstallSettings::defaultFileText() {
  return "# Settings of this installation of the fryer game.\n"
         "# Each line is \"key = value\"; lines starting with # are comments.\n"
         "# Addresses are http:// or https:// URLs. An empty address follows the maker's\n"
         "# server: the one the game starts itself, or the one given with --server URL.\n"
         "\n"
         "# Time server, scheme://host[:port]; the game asks it for /gettime.\n"
         "time_server =\n"
         "# The maker's web site; the terms, news and purchase notice pages are under /apps/.\n"
         "site =\n"
         "# Whole address of the news-ticker file telop_android.txt.\n"
         "ticker =\n"
         "# The maker's social-network page, opened in the browser from the title screen.\n"
         "social_page =\n"
         "# A-POINT paid for one watched rewarded video (1 to 1000000).\n"
         "video_reward = " +
         std::to_string(kDefaultVideoReward) +
         "\n"
         "# on: the ad calls show labelled placeholder panels over the game (they cover its\n"
         "# bars); off: they are only recorded.\n"
         "ad_placeholders = off\n";
}

void InstallSettings::readFile(bool createWhenMissing) {
  const std::string name = file_.string();
  std::error_code existsError;
  // With an error code, exists returns false instead of throwing, so a path that cannot be
  // examined also takes this branch.
  if (!std::filesystem::exists(file_, existsError) && createWhenMissing) {
    std::string error;
    if (writeWholeFile(file_, defaultFileText(), error)) {
      report(name + ": not found; created it with the defaults");
    } else {
      report(name + ": not found and cannot be created (" + error + "); using the defaults");
    }
    return;
  }
  std::string error;
  const auto text = engine::FileUtils::readRegularFile(file_, kMaxFileBytes, error);
  if (!text) {
    report(name + ": cannot be read (" + error + "); using the defaults");
    return;
  }
  const auto parsed = SettingsText::parse(*text, name);
  // The parser's problems are all reported before the first entry is applied, so messages need not
  // come in line order.
  for (const auto& problem : parsed.problems) report(problem + "; line ignored");
  for (const auto& entry : parsed.entries) applyEntry(entry.line, entry.key, entry.value);
}

void InstallSettings::applyEntry(int line, const std::string& key, const std::string& value) {
  const std::string where = file_.string() + ":" + std::to_string(line) + ": ";
  const auto found = keys().find(key);
  if (found == keys().end()) {
    report(where + "unknown setting " + quoted(key) + "; line ignored");
    return;
  }
  if (found->second == Key::AdPlaceholders) {
    if (value == "on" || value == "off") {
      adPlaceholders_ = value == "on";
    } else {
      report(where + "ad_placeholders: " + quoted(value) + " is neither on nor off; using off");
      adPlaceholders_ = false;
    }
    return;
  }
  if (found->second == Key::VideoReward) {
    int amount = 0;
    // from_chars stops at the first character that is no digit, so "50x" reads 50 but leaves end
    // short of the text's end and is refused. A number too large for int sets error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || amount < 1 ||
        amount > kMaxVideoReward) {
      report(where + "video_reward: " + quoted(value) + " is not a whole number from 1 to " +
             std::to_string(kMaxVideoReward) + "; using " + std::to_string(kDefaultVideoReward));
      videoReward_ = kDefaultVideoReward;
    } else {
      videoReward_ = amount;
    }
    return;
  }

  auto& target = found->second == Key::TimeServer ? timeServer_
                 : found->second == Key::Site     ? site_
                 : found->second == Key::Ticker   ? ticker_
                                                  : socialPage_;
  // Cleared before the value is examined, so an empty or unusable value leaves no address and the
  // getters fall back to the maker's server.
  target.reset();
  if (value.empty()) return;
  const auto address =
      found->second == Key::TimeServer ? parseServer(value) : WebAddress::parse(value);
  if (!address) {
    const char* form = found->second == Key::TimeServer ? "http or https address without a path"
                                                        : "http or https address";
    report(where + key + ": " + quoted(value) + " is not an " + form +
           "; using the maker's server");
    return;
  }
  target = address;
}

// A refused address leaves serverOverride_ as it was, so the file's addresses keep their rank.
bool InstallSettings::overrideServer(const std::string& url) {
  const auto address = parseServer(url);
  if (!address) {
    report("--server " + quoted(url) +
           ": not an http or https address without a path (scheme://host[:port]); ignored");
    return false;
  }
  serverOverride_ = address;
  return true;
}

void InstallSettings::useEmbeddedServer(const std::string& baseUrl) {
  const auto address = WebAddress::parse(baseUrl);
  if (!address) {
    report("embedded server address " + quoted(baseUrl) + " is not usable; ignored");
    return;
  }
  embedded_ = address;
}

void InstallSettings::report(std::string message) {
  // With a limit of 100, the first 100 messages are kept as they come. The 101st call finds 100
  // stored and adds the summary instead; later calls find 101 and return here.
  if (messages_.size() > kMaxProblemsReported) return;
  message = messages_.size() < kMaxProblemsReported
                ? engine::escapedForLog(message)
                : "more than " + std::to_string(kMaxProblemsReported) +
                      " problems; the rest are not reported";
  // Logged before the move below, which gives the text away.
  engine::log(kLogTag, message);
  messages_.push_back(std::move(message));
}

// The last resort is dereferenced unchecked, so kFallbackServer must stay an address that
// WebAddress::parse accepts.
WebAddress InstallSettings::serverBase() const {
  if (serverOverride_) return *serverOverride_;
  if (embedded_) return *embedded_;
  return *WebAddress::parse(kFallbackServer);
}

WebAddress InstallSettings::site() const {
  // A server from the command line outranks the file's site, while the embedded one is reached
  // only when the file names none.
  if (!serverOverride_ && site_) return *site_;
  return serverBase();
}

std::string InstallSettings::timeServerUrl() const {
  if (!serverOverride_ && timeServer_) return timeServer_->text();
  return serverBase().text();
}

std::string InstallSettings::siteUrl() const { return site().text(); }

std::string InstallSettings::transferServiceUrl() const { return siteUrl() + "/transfer"; }

std::string InstallSettings::termsPageUrl() const { return withPath(site(), kTermsPath).text(); }

std::string InstallSettings::newsMarkerPageUrl() const {
  return withPath(site(), kNewsMarkerPath).text();
}

std::string InstallSettings::newsPageUrl() const { return withPath(site(), kNewsPagePath).text(); }

std::string InstallSettings::purchaseNoticePageUrl() const {
  return withPath(site(), kPurchaseNoticePath).text();
}

// The file's ticker address is used whole, with no path added; kTickerPath is appended only when
// falling back to the site.
std::string InstallSettings::tickerFileUrl() const {
  if (!serverOverride_ && ticker_) return ticker_->text();
  return withPath(site(), kTickerPath).text();
}

std::string InstallSettings::socialPageUrl() const {
  // Unlike the other getters, this one does not test serverOverride_: a social page named in the
  // file stands even with "--server", and only the fallback follows the override through site().
  if (socialPage_) return socialPage_->text();
  return withPath(site(), kSocialPagePath).text();
}
