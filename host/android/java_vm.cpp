#include "java_vm.h"

#include "engine/log.h"

#include <atomic>
#include <string>

namespace jni_host {
namespace {

constexpr const char* kTag = "ConnectNative";

std::atomic<JavaVM*> theVm{nullptr};

// A native thread the bridge attached must leave the VM before it ends: an attached thread
// that just ends is never released, and the VM waits for it at shutdown.
struct DetachAtThreadExit {
  JavaVM* vm = nullptr;
  ~DetachAtThreadExit() {
    if (vm != nullptr) vm->DetachCurrentThread();
  }
};

thread_local DetachAtThreadExit detacher;

}  // namespace

void setJavaVm(JavaVM* vm) { theVm.store(vm); }

JavaVM* javaVm() { return theVm.load(); }

JNIEnv* environmentForThisThread() {
  JavaVM* vm = javaVm();
  if (vm == nullptr) {
    engine::log(kTag, "Failed to get the environment using GetEnv()");
    return nullptr;
  }
  JNIEnv* env = nullptr;
  const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
  if (got != JNI_OK) engine::log(kTag, "Failed to get the environment using GetEnv()");

  // Attaching an attached thread changes nothing, so this is done every time.
  JNIEnv* attachedEnv = nullptr;
  const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&attachedEnv), nullptr);
  if (attached < 0) {
    engine::log(kTag, "Failed to get the environment using AttachCurrentThread()");
    return got == JNI_OK ? env : nullptr;
  }
  if (got == JNI_EDETACHED) detacher.vm = vm;
  return attachedEnv;
}

bool clearPendingException(JNIEnv* env, const char* during) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();  // prints the Java stack trace and clears the exception
  env->ExceptionClear();
  engine::log(kTag, std::string("Java exception in ") + during);
  return true;
}

}  // namespace jni_host
