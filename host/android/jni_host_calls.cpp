// The game-to-host calls over JNI: each looks up one static method of the host class and
// calls it with the arguments in the order of its signature.
#include "engine/log.h"
#include "host_method.h"
#include "java_string.h"
#include "java_vm.h"
#include "native/host_calls.h"

#include <string>

namespace {

using jni_host::clearPendingException;
using jni_host::findHostStaticMethod;

constexpr const char* kTag = "ConnectNative";

template <class... Args>
void callStaticVoid(const char* name, const char* signature, Args... args) {
  auto method = findHostStaticMethod(name, signature);
  // findHostStaticMethod() has already logged the reason.
  if (!method) return;
  method->env()->CallStaticVoidMethod(method->hostClass(), method->method(), args...);
  clearPendingException(method->env(), name);
}

/// For host methods whose first parameter is a string.
template <class... Rest>
void callStaticVoidWithText(const char* name, const char* signature, const char* text,
                            Rest... rest) {
  auto method = findHostStaticMethod(name, signature);
  if (!method) return;
  JNIEnv* env = method->env();
  jstring javaText = jni_host::newJavaString(env, text);
  // A null string comes with a pending exception, which must be cleared before further JNI calls.
  if (javaText == nullptr) {
    clearPendingException(env, "NewString");
    return;
  }
  env->CallStaticVoidMethod(method->hostClass(), method->method(), javaText, rest...);
  clearPendingException(env, name);
  // On a native thread attached to the VM there is no return to Java to free local references, so
  // they would pile up until it detaches.
  env->DeleteLocalRef(javaText);
}

/// The host activity object, as a local reference the caller deletes; null when the host
/// has none to give.
jobject hostActivity(const jni_host::HostMethod& getter) {
  JNIEnv* env = getter.env();
  jobject activity = env->CallStaticObjectMethod(getter.hostClass(), getter.method());
  // The exception check comes first, as the returned object means nothing after a throw.
  if (clearPendingException(env, "getJavaActivity")) return nullptr;
  if (activity == nullptr) engine::log(kTag, "getJavaActivity gave no activity");
  return activity;
}

// The method id is looked up on hostClass but called on activity, so activity must be an instance
// of that class or of a subclass.
void callClearAllNotificationOn(JNIEnv* env, jclass hostClass, jobject activity) {
  jmethodID clear = env->GetMethodID(hostClass, "clearAllNotification", "()V");
  if (clear == nullptr) {
    // The failed lookup leaves an exception pending, and the caller still has JNI work to do.
    env->ExceptionClear();
    engine::log(kTag, "Failed to find method id of clearAllNotification");
    return;
  }
  env->CallVoidMethod(activity, clear);
  clearPendingException(env, "clearAllNotification");
}

}  // namespace

extern "C" {

void openShareJNI(int kind, const char* text) {
  // Java takes the text first and the kind second, the reverse of this function's own parameters.
  callStaticVoidWithText("openShare", "(Ljava/lang/String;I)V", text, static_cast<jint>(kind));
}

void setVideoJNI(int code) { callStaticVoid("setVideo", "(I)V", static_cast<jint>(code)); }

void openReviewJNI() { callStaticVoid("openReview", "()V"); }

void setAdJNI(int code) { callStaticVoid("setAd", "(I)V", static_cast<jint>(code)); }

void postHighScoreJNI(int score) {
  callStaticVoid("postHighScore", "(I)V", static_cast<jint>(score));
}

void showHighScoreJNI() { callStaticVoid("showHighScore", "()V"); }

bool checkNetworkAvailableJNI() {
  auto method = findHostStaticMethod("isNetworkAvailable", "()Z");
  // Every failure reads as offline: a missing method here, a Java exception below.
  if (!method) return false;
  const jboolean online =
      method->env()->CallStaticBooleanMethod(method->hostClass(), method->method());
  if (clearPendingException(method->env(), "isNetworkAvailable")) return false;
  return online != JNI_FALSE;
}

void shareFBJNI() { callStaticVoid("postStatusFacebook", "()V"); }

void rateAppJNI() { callStaticVoid("doRateApp", "()V"); }

void openFacebookJNI() { callStaticVoid("openFacebook", "()V"); }

void saveImageToDeviceJNI(const char* path) {
  callStaticVoidWithText("saveImageToDevice", "(Ljava/lang/String;)V", path);
}

void registerNotificationJNI(int64_t when) {
  // The Java parameter is a double, which holds whole numbers exactly up to 2^53.
  callStaticVoid("registerNotification", "(D)V", static_cast<jdouble>(when));
}

void clearAllNotificationJNI() {
  // This takes two steps because clearAllNotification is an instance method: a static getter
  // supplies the activity, then the method is called on it. getter stays in scope throughout,
  // which keeps its class reference valid for the second lookup.
  if (auto getter = findHostStaticMethod("getJavaActivity", "()Ljava/lang/Object;")) {
    if (jobject activity = hostActivity(*getter)) {
      callClearAllNotificationOn(getter->env(), getter->hostClass(), activity);
      getter->env()->DeleteLocalRef(activity);
    }
  }
}

}  // extern "C"
