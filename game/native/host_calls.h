#pragma once

#include <cstdint>

// The contract between the game and its host, in both directions. The game-to-host half is
// implemented by exactly one host library, chosen at link time: `fryer_host_desktop` for the
// desktop window and the headless harness, `fryer_bridge_jni` for a Java host over JNI.
extern "C" {

// --- Game to host: called on the game thread; a call the host cannot take is skipped. -----
void openShareJNI(int kind, const char* text);
void setVideoJNI(int code);
void openReviewJNI();
void setAdJNI(int code);
void postHighScoreJNI(int score);
void showHighScoreJNI();
/// True when the device is online; false also when the host cannot answer.
bool checkNetworkAvailableJNI();
void shareFBJNI();
void rateAppJNI();
void openFacebookJNI();
/// `path`: full path of the picture to copy into the device's picture storage.
void saveImageToDeviceJNI(const char* path);
/// `when`: the trigger moment, device-clock seconds since the Unix epoch.
void registerNotificationJNI(int64_t when);
void clearAllNotificationJNI();

// --- Host to game: safe from any thread. The result is posted to the game thread and handed
// there to the delegate registered at that moment, or dropped. Implemented by the game. -----
void shareResultFromHost(int result);
void videoResultFromHost(int code, int amount);

}  // extern "C"
