/*
 * Calls Java methods by name and signature and wraps what they return in a JavaReply.
 * callStaticJava() looks up the class and method on each call, while a JavaObject looks up its ids
 * once in keep() and reuses them in call(). Both then open a LocalFrame and go through invoke(). A
 * failed lookup is logged and leaves `called` false, whereas a method that throws still counts as
 * called, with an empty value.
 */
#include "Classes/common/jni/JavaCall.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace vortland {
namespace {

/// The game thread never returns to Java, so nothing else would free the local references that a call makes.
class LocalFrame final {
public:
    // A push that fails leaves an exception pending, which is cleared. pushed_ remembers the
    // outcome, so that the destructor pops only a frame of its own.
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kCapacity) == JNI_OK) {
        JNIHelper::clearException(env, "making room for a call");
    }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Null means that no local reference outlives the frame, so a result has to be copied into
        // C++ before this runs, as invoke() does with strings.
        if (pushed_) env_.PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv& env_;
    bool pushed_;
};

// Fills the union member that fits each argument's type. Strings become local references, so the
// caller needs an open LocalFrame.
std::vector<jvalue> converted(JNIEnv& env, JavaArguments arguments) {
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        jvalue& value = values.emplace_back();
        if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
        if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
        if (const auto* wide = std::get_if<std::int64_t>(&argument)) value.j = *wide;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = JNIHelper::toJava(env, *text);
    }
    return values;
}

/// Calls a method of `object`, or a static one of `type` when there is no object.
JavaValue invoke(JNIEnv& env, jclass type, jobject object, JavaMethod method, jmethodID id, JavaArguments arguments) {
    const std::vector<jvalue> values = converted(env, arguments);
    const jvalue* in = values.data();
    JavaValue result;
    jobject text = nullptr;
    // The return type ends the signature: "(I)Z" gives Z, and "()Ljava/lang/String;" gives a
    // semicolon. A method that returns an object must return a String, because the result is read
    // as one.
    switch (std::string_view(method.signature).back()) {
    case 'Z':
        result = 0 != (object ? env.CallBooleanMethodA(object, id, in) : env.CallStaticBooleanMethodA(type, id, in));
        break;
    case 'I': result = object ? env.CallIntMethodA(object, id, in) : env.CallStaticIntMethodA(type, id, in); break;
    case ';': text = object ? env.CallObjectMethodA(object, id, in) : env.CallStaticObjectMethodA(type, id, in); break;
    default: object ? env.CallVoidMethodA(object, id, in) : env.CallStaticVoidMethodA(type, id, in);
    }
    // Comes before the result is used, since a call that threw has no meaningful one. A null
    // string is not a failure: it leaves the empty result.
    if (JNIHelper::clearException(env, method.name)) return {};
    if (text) return JNIHelper::fromJava(env, static_cast<jstring>(text));
    return result;
}

} // namespace

JavaReply callStaticJava(const char* className, JavaMethod method, JavaArguments arguments) {
    if (JNIEnv* env = JNIHelper::getJNIEnv()) {
        const LocalFrame frame(*env);
        jclass type = env->FindClass(className);
        jmethodID id = type ? env->GetStaticMethodID(type, method.name, method.signature) : nullptr;
        if (id) return {true, invoke(*env, type, nullptr, method, id, arguments)};
        // FindClass and GetStaticMethodID report a failure by throwing, and that must be cleared
        // before any further JNI call.
        JNIHelper::clearException(*env, className);
    }
    logFromJni(fmt::format("{}.{} is missing", className, method.name));
    return {};
}

// Letting go of the earlier object first also empties ids_, which must line up with methods_ one
// for one. A null object leaves nothing kept.
void JavaObject::keep(JNIEnv& env, jobject object) {
    release();
    object_ = JNIHelper::makeGlobalRef(object);
    if (!object_) return;
    const LocalFrame frame(env);
    jclass type = env.GetObjectClass(object_);
    for (const JavaMethod& method : methods_) {
        // A method that is not found still adds its null id, so the later ids keep their places
        // and call() fails for that name alone.
        ids_.push_back(env.GetMethodID(type, method.name, method.signature));
        JNIHelper::clearException(env, fmt::format("{}: no method {}", label_, method.name));
    }
}

void JavaObject::release() {
    JNIHelper::deleteGlobalRef(std::exchange(object_, nullptr));
    ids_.clear();
}

JavaReply JavaObject::call(std::string_view name, JavaArguments arguments) const {
    const auto method = std::ranges::find(methods_, name, &JavaMethod::name);
    // A method's place in methods_ is also its place in ids_. The object is tested first because
    // ids_ is empty without one.
    jmethodID id = object_ && method != methods_.end() ? ids_[method - methods_.begin()] : nullptr;
    if (JNIEnv* env = id ? JNIHelper::getJNIEnv() : nullptr) {
        const LocalFrame frame(*env);
        return {true, invoke(*env, nullptr, object_, *method, id, arguments)};
    }
    logFromJni(fmt::format("{}::{}() failed!", label_, name));
    return {};
}

} // namespace vortland
