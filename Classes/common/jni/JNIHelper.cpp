/*
 * Converts text between UTF-8 and UTF-16 and finds a JNI environment for whichever thread asks.
 * Until setJavaVM() has stored a VM, getJNIEnv() returns null and the global reference helpers do
 * nothing. Both converters peel one character at a time off the front of a view with
 * takeCharacter(), and toJava() and fromJava() are built on them. clearException() reads the
 * exception's text through describe(), which itself relies on fromJava().
 */
#include "Classes/common/jni/JNIHelper.h"

#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <bit>
#include <memory>

namespace vortland {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kAfterSurrogates = 0xe000;
constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr char32_t kLastCharacter = 0x10ffff;
/// The first character that needs that many continuation bytes.
constexpr std::array<char32_t, 4> kFirstWithTail{0, 0x80, 0x800, kFirstOfTwoUnits};

// Atomic, because getJNIEnv() may read it on a different thread from the one that set it.
std::atomic<JavaVM*> javaVm = nullptr;

bool isSurrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kAfterSurrogates;
}

// The view must not be empty. At least one byte is removed each time, so a caller's loop ends. A
// byte that fails to continue the sequence stays in the view and starts the next character: C3 41
// gives U+FFFD and then "A".
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: 0xE2 is 11100010, so three
    // bytes. Zero means ASCII, and one means a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (utf8.front() & 0x3f);
        utf8.remove_prefix(1);
    }
    // Refuses a character written with more bytes than it needs: C0 80 decodes to 0, which is
    // below the 0x80 that two bytes start at.
    const bool sound = character >= kFirstWithTail[length - 1] && character <= kLastCharacter;
    return sound && !isSurrogate(character) ? character : kReplacement;
}

char32_t takeCharacter(std::u16string_view& utf16) {
    const char32_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!isSurrogate(first)) return first;
    const char32_t second = utf16.empty() ? 0 : utf16.front();
    // An unpaired surrogate becomes U+FFFD by itself. The unit after it has only been looked at,
    // so it is read again as the next character.
    if (first >= kLowSurrogates || second < kLowSurrogates || !isSurrogate(second)) return kReplacement;
    utf16.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000
    // makes U+1F600.
    return kFirstOfTwoUnits + ((first - kHighSurrogates) << 10 | (second - kLowSurrogates));
}

// The caller must have cleared the pending exception first, as these JNI calls are not allowed
// with one.
std::string describe(JNIEnv& env, jthrowable thrown) {
    jclass type = env.GetObjectClass(thrown);
    jobject text = env.CallObjectMethod(thrown, env.GetMethodID(type, "toString", "()Ljava/lang/String;"));
    // toString() is Java code and may throw too. Its text is then null, and the description comes
    // out empty.
    env.ExceptionClear();
    std::string description = JNIHelper::fromJava(env, static_cast<jstring>(text));
    env.DeleteLocalRef(text);
    env.DeleteLocalRef(type);
    return description;
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string utf16;
    while (!utf8.empty()) {
        const char32_t character = takeCharacter(utf8);
        if (character < kFirstOfTwoUnits) {
            utf16 += static_cast<char16_t>(character);
        } else {
            utf16 += static_cast<char16_t>(kHighSurrogates + ((character - kFirstOfTwoUnits) >> 10));
            // Nothing need be subtracted here, since 0x10000 has no bits among the lowest ten.
            utf16 += static_cast<char16_t>(kLowSurrogates + (character & 0x3ff));
        }
    }
    return utf16;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string utf8;
    while (!utf16.empty()) {
        const char32_t character = takeCharacter(utf16);
        // Searches down from the longest form. The table's first entry is 0, so the search stops
        // at 0 at the latest; U+20AC stops at 2, being at least 0x800.
        int tail = 3;
        while (character < kFirstWithTail[tail]) --tail;
        // Only the low byte survives the cast below: for a tail of 2, 0xff80 >> 2 is 0x3fe0, which
        // leaves the lead marker 0xE0.
        const char32_t marker = tail == 0 ? 0 : 0xff80 >> tail;
        utf8 += static_cast<char>(marker | character >> (6 * tail));
        while (tail-- > 0) utf8 += static_cast<char>(0x80 | (character >> (6 * tail) & 0x3f));
    }
    return utf8;
}

void logFromJni(std::string_view line) {
    logTrace("from jni: {}", line);
}

void JNIHelper::setJavaVM(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* JNIHelper::getJNIEnv() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    // A thread that is attached already gets its environment here and never reaches the detacher,
    // so only threads attached by this function are detached by it.
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        std::string name = "NativeThread";
        JavaVMAttachArgs arguments{JNI_VERSION_1_6, name.data(), nullptr};
        if (vm->AttachCurrentThread(&env, &arguments) != JNI_OK) return nullptr;
        // A thread must not end while it is attached.
        thread_local const std::unique_ptr<JavaVM, void (*)(JavaVM*)> detacher(
            vm, [](JavaVM* attachedTo) { attachedTo->DetachCurrentThread(); });
    }
    return static_cast<JNIEnv*>(env);
}

jobject JNIHelper::makeGlobalRef(jobject object) {
    JNIEnv* env = getJNIEnv();
    return env && object ? env->NewGlobalRef(object) : nullptr;
}

void JNIHelper::deleteGlobalRef(jobject reference) {
    if (JNIEnv* env = reference ? getJNIEnv() : nullptr) env->DeleteGlobalRef(reference);
}

jstring JNIHelper::toJava(JNIEnv& env, std::string_view utf8) {
    const std::u16string utf16 = toUtf16(utf8);
    jstring text = env.NewString(reinterpret_cast<const jchar*>(utf16.c_str()), static_cast<jsize>(utf16.size()));
    // NewString returns null with an exception pending when it fails. The exception is cleared and
    // the caller gets the null.
    clearException(env, "making a string");
    return text;
}

std::string JNIHelper::fromJava(JNIEnv& env, jstring text) {
    if (!text) return {};
    std::u16string utf16(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(utf16.size()), reinterpret_cast<jchar*>(utf16.data()));
    return toUtf8(utf16);
}

bool JNIHelper::clearException(JNIEnv& env, std::string_view during) {
    if (!env.ExceptionCheck()) return false;
    jthrowable thrown = env.ExceptionOccurred();
    // Must come before describe(), which calls into Java.
    env.ExceptionClear();
    logNotice("from jni: {}: {}", during, describe(env, thrown));
    env.DeleteLocalRef(thrown);
    return true;
}

} // namespace vortland
