// Test-only native methods of the Java class BridgeProbe: they make the game side of the
// bridge call the host and receive its results, as the game would, inside a real JVM.
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "native/connect_native.h"

#include <jni.h>

#include <memory>
#include <string>
#include <thread>

namespace {

std::thread::id gameThread;

/// Stands in for a screen: notes each result and whether it came on the game thread.
class RecordingScreen : public ConnectNativeDelegate {
 public:
  RecordingScreen() : bridge_(this) {}
  void shareResult(int result) override { note("share " + std::to_string(result)); }
  void videoResult(int code, int amount) override {
    note("video " + std::to_string(code) + " " + std::to_string(amount));
  }

  std::string received;

 private:
  void note(const std::string& what) {
    const bool onGameThread = std::this_thread::get_id() == gameThread;
    received += what + (onGameThread ? " game-thread\n" : " other-thread\n");
  }
  ConnectNative bridge_;
};

std::unique_ptr<RecordingScreen> screen;

jstring javaString(JNIEnv* env, const std::string& text) { return env->NewStringUTF(text.c_str()); }

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_BridgeProbe_callEveryOperation(JNIEnv*, jclass) {
  ConnectNative bridge(nullptr);
  bridge.openShare(3, "揚げたて🌭 corn dog");
  bridge.setVideo(1);
  ConnectNative::openReview();
  ConnectNative::setAd(-1);
  ConnectNative::setAd(-2);
  ConnectNative::postHighScore(4321);
  ConnectNative::showHighScore();
  const bool online = ConnectNative::checkNetworkAvailable();
  ConnectNative::shareFB();
  ConnectNative::rateApp();
  ConnectNative::openFacebook();
  ConnectNative::saveImageToDevice("/data/壁紙/wp_03.png");
  ConnectNative::registerNotification(1700001650);
  ConnectNative::registerNotification(4102444800);
  ConnectNative::clearAllNotification();
  ConnectNative::setAd(99);  // the test host throws on this one
  ConnectNative::setAd(3);
  return online ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_BridgeProbe_callFromNativeThread(JNIEnv*, jclass, jint code) {
  std::thread([code] { ConnectNative::setAd(code); }).join();
}

JNIEXPORT void JNICALL Java_BridgeProbe_registerScreen(JNIEnv*, jclass) {
  screen = std::make_unique<RecordingScreen>();
}

JNIEXPORT void JNICALL Java_BridgeProbe_leaveScreen(JNIEnv*, jclass) {
  ConnectNative::setNullDelegate();
  screen.reset();
}

JNIEXPORT jint JNICALL Java_BridgeProbe_drainGameThread(JNIEnv*, jclass) {
  gameThread = std::this_thread::get_id();
  return static_cast<jint>(engine::MainThreadQueue::instance().drain());
}

JNIEXPORT jstring JNICALL Java_BridgeProbe_received(JNIEnv* env, jclass) {
  return javaString(env, screen ? screen->received : "");
}

JNIEXPORT jstring JNICALL Java_BridgeProbe_logLines(JNIEnv* env, jclass) {
  std::string all;
  for (const auto& line : engine::LogCapture::lines()) all += line + "\n";
  return javaString(env, all);
}

}  // extern "C"
