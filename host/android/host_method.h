#pragma once

#include <jni.h>

#include <optional>

namespace jni_host {

/// One looked-up static method of the host class, for the span of one call. Owns the local
/// reference to the class and deletes it when it goes.
class HostMethod {
 public:
  HostMethod(JNIEnv* env, jclass hostClass, jmethodID method)
      : env_(env), hostClass_(hostClass), method_(method) {}
  ~HostMethod();
  HostMethod(HostMethod&& other) noexcept;
  HostMethod(const HostMethod&) = delete;
  HostMethod& operator=(const HostMethod&) = delete;
  HostMethod& operator=(HostMethod&&) = delete;

  JNIEnv* env() const { return env_; }
  jclass hostClass() const { return hostClass_; }
  jmethodID method() const { return method_; }

 private:
  JNIEnv* env_;
  jclass hostClass_;
  jmethodID method_;
};

/// Looks up the static method `name` with the JNI `signature` on the host class, attaching
/// the calling thread when needed. Nothing, after its log line, when the environment, the
/// class or the method cannot be found.
std::optional<HostMethod> findHostStaticMethod(const char* name, const char* signature);

}  // namespace jni_host
