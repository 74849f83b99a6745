/*
 * Looks up a static method of the host's Java class and returns it with the environment and class
 * reference needed to call it. The returned object deletes that reference when it goes, and a move
 * hands this duty on.
 */
#include "host_method.h"

#include "engine/log.h"
#include "host_class.h"
#include "java_vm.h"

#include <string>

namespace jni_host {
namespace {

constexpr const char* kTag = "ConnectNative";

}  // namespace

HostMethod::~HostMethod() {
  if (hostClass_ != nullptr) env_->DeleteLocalRef(hostClass_);
}

HostMethod::HostMethod(HostMethod&& other) noexcept
    : env_(other.env_), hostClass_(other.hostClass_), method_(other.method_) {
  // Otherwise both destructors would delete the same local reference.
  other.hostClass_ = nullptr;
}

std::optional<HostMethod> findHostStaticMethod(const char* name, const char* signature) {
  // A JNIEnv is valid only on its own thread, so the result must be used on this one.
  JNIEnv* env = environmentForThisThread();
  if (env == nullptr) return std::nullopt;

  jclass hostClass = env->FindClass(FRYER_HOST_CLASS_PATH);
  if (hostClass == nullptr) {
    // A failed lookup leaves an exception pending; it must go before the next JNI call.
    env->ExceptionClear();
    engine::log(kTag, std::string("Failed to find class of ") + FRYER_HOST_CLASS_PATH);
    return std::nullopt;
  }
  jmethodID method = env->GetStaticMethodID(hostClass, name, signature);
  if (method == nullptr) {
    env->ExceptionClear();
    engine::log(kTag, std::string("Failed to find static method id of ") + name);
    // No HostMethod owns the reference yet, so this path has to delete it.
    env->DeleteLocalRef(hostClass);
    return std::nullopt;
  }
  return HostMethod(env, hostClass, method);
}

}  // namespace jni_host
