#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni_host {

/// UTF-8 to UTF-16; each malformed byte becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);

/// A new local Java string holding `utf8` (null reads as empty). Null when the VM is out of
/// memory. The caller deletes the local reference.
jstring newJavaString(JNIEnv* env, const char* utf8);

}  // namespace jni_host
