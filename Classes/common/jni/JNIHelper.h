// The way to the Java side. Everything here copes with there being none, and never leaves an exception pending.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace vortland {

/// A line for developers under the bridges' tag. Running without Java is normal, so none of these is a problem.
void logFromJni(std::string_view line);

class JNIHelper final {
public:
    /// For the load hook.
    static void setJavaVM(JavaVM* vm);
    /// The calling thread's environment, attaching the thread if need be. Null without a Java side.
    static JNIEnv* getJNIEnv();

    static jobject makeGlobalRef(jobject object);
    static void deleteGlobalRef(jobject reference);

    /// Strings cross as UTF-16, because JNI's own UTF-8 has a private form for emoji. What is malformed becomes U+FFFD.
    static jstring toJava(JNIEnv& env, std::string_view utf8);
    /// Empty for null.
    static std::string fromJava(JNIEnv& env, jstring text);

    /// Logs and clears the pending exception, and returns whether there was one.
    static bool clearException(JNIEnv& env, std::string_view during);
};

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

} // namespace vortland
