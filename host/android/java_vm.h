#pragma once

#include <jni.h>

namespace jni_host {

/// Keeps the process's Java VM, handed over when the VM loads the library.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

/// The calling thread's environment at JNI version 1.4, attaching the thread to the VM when
/// it is not yet attached (it is detached again when it ends). Null, with a log line, when no
/// environment can be had.
JNIEnv* environmentForThisThread();

/// Clears a pending Java exception thrown by a host method, describing it on stderr and in
/// the log, so that later JNI calls are legal.
/// True when there was one.
bool clearPendingException(JNIEnv* env, const char* during);

}  // namespace jni_host
