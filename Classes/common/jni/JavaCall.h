#pragma once

#include "Classes/common/jni/JNIHelper.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

namespace vortland {

/// An argument or a result. The first alternative is the result of a void method, and of one that threw.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;
/// They must match the method's signature.
using JavaArguments = std::initializer_list<JavaValue>;

struct JavaMethod {
    const char* name;
    const char* signature;
};

struct JavaReply {
    /// False when there is no Java side, or no such class, object or method.
    bool called = false;
    JavaValue value;

    /// False, 0 or empty unless the method ran and returned a T.
    template <class T>
    T as() const {
        const T* result = std::get_if<T>(&value);
        return result ? *result : T{};
    }
};

/// `className` is written with slashes.
JavaReply callStaticJava(const char* className, JavaMethod method, JavaArguments arguments = {});

/// An object that the Java side has handed over, with the ids of its methods. It is kept by a global reference, which
/// only release() gives up: at the end of the process the Java side may have gone first.
class JavaObject final {
public:
    /// `label` names the bridge in the log.
    JavaObject(const char* label, std::span<const JavaMethod> methods) : label_(label), methods_(methods) {}

    void keep(JNIEnv& env, jobject object);
    void release();

    /// Logs a failure when the method cannot be called.
    JavaReply call(std::string_view name, JavaArguments arguments = {}) const;

private:
    const char* label_;
    std::span<const JavaMethod> methods_;
    jobject object_ = nullptr;
    std::vector<jmethodID> ids_;
};

} // namespace vortland
