// What the Java side calls: the library's load hook and the two native methods of the host
// class. The callbacks may come on any Java thread; they only post to the game thread.
#include "host_class.h"
#include "java_vm.h"
#include "native/host_calls.h"

#include <jni.h>

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  jni_host::setJavaVm(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL FRYER_JNI_SHARE_RESULT(JNIEnv*, jclass, jint result) {
  shareResultFromHost(result);
}

JNIEXPORT void JNICALL FRYER_JNI_VIDEO_RESULT(JNIEnv*, jclass, jint code, jint amount) {
  videoResultFromHost(code, amount);
}

}  // extern "C"
