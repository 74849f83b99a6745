/*
 * Stands in for the host by defining the C functions the game calls. Each one turns its name and
 * arguments into a line of text and adds it to a single shared list, which tests read and clear
 * through calls().
 */
#include "recording_host.h"

#include "native/host_calls.h"

namespace recording_host {
namespace {

// Kept from one test to the next until set again; clearing the calls does not reset it.
bool networkAnswer = false;

void record(std::string call) { calls().push_back(std::move(call)); }

}  // namespace

// Returns the list itself, not a copy, so callers can clear it. It is created on first use, which
// makes it independent of static initialisation order.
std::vector<std::string>& calls() {
  static std::vector<std::string> all;
  return all;
}

void setNetworkAnswer(bool online) { networkAnswer = online; }

}  // namespace recording_host

using recording_host::record;

extern "C" {

void openShareJNI(int kind, const char* text) {
  // Text first, then kind. Building a std::string from the text requires a non-null pointer.
  record("openShare " + std::string(text) + " " + std::to_string(kind));
}
void setVideoJNI(int code) { record("setVideo " + std::to_string(code)); }
void openReviewJNI() { record("openReview"); }
void setAdJNI(int code) { record("setAd " + std::to_string(code)); }
void postHighScoreJNI(int score) { record("postHighScore " + std::to_string(score)); }
void showHighScoreJNI() { record("showHighScore"); }
bool checkNetworkAvailableJNI() {
  // The recorded names are the strings tests compare with and do not always match the function's
  // own name.
  record("isNetworkAvailable");
  return recording_host::networkAnswer;
}
void shareFBJNI() { record("postStatusFacebook"); }
void rateAppJNI() { record("doRateApp"); }
void openFacebookJNI() { record("openFacebook"); }
void saveImageToDeviceJNI(const char* path) { record("saveImageToDevice " + std::string(path)); }
void registerNotificationJNI(int64_t when) {
  record("registerNotification " + std::to_string(when));
}
void clearAllNotificationJNI() { record("clearAllNotification"); }

}  // extern "C"
