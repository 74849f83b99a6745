// The game-to-host calls, answered by the desktop host.
#include "desktop_host.h"
#include "native/host_calls.h"

using desktop_host::DesktopHost;

namespace {

// Building a `std::string` from a null pointer is undefined, so null becomes an empty text here.
std::string textOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

extern "C" {

// The arguments change places: the game sends the kind first, while the host and its record put
// the text first.
void openShareJNI(int kind, const char* text) {
  DesktopHost::instance().openShare(textOrEmpty(text), kind);
}
void setVideoJNI(int code) { DesktopHost::instance().setVideo(code); }
void openReviewJNI() { DesktopHost::instance().recordOnly("openReview"); }
void setAdJNI(int code) { DesktopHost::instance().setAd(code); }
// The record keeps arguments as text, so a score of 1200 is stored as "1200".
void postHighScoreJNI(int score) {
  DesktopHost::instance().recordOnly("postHighScore", {std::to_string(score)});
}
void showHighScoreJNI() { DesktopHost::instance().recordOnly("showHighScore"); }
// Can block the caller while a connection is tried, when there is neither an override nor a fresh
// answer.
bool checkNetworkAvailableJNI() { return DesktopHost::instance().isNetworkAvailable(); }
// Recorded under the host method's name, so a harness has to look for "postStatusFacebook".
void shareFBJNI() { DesktopHost::instance().recordOnly("postStatusFacebook"); }
void rateAppJNI() { DesktopHost::instance().recordOnly("doRateApp"); }
void openFacebookJNI() { DesktopHost::instance().recordOnly("openFacebook"); }
void saveImageToDeviceJNI(const char* path) {
  DesktopHost::instance().saveImageToDevice(textOrEmpty(path));
}
void registerNotificationJNI(int64_t when) { DesktopHost::instance().registerNotification(when); }
void clearAllNotificationJNI() { DesktopHost::instance().clearAllNotification(); }

}  // extern "C"
