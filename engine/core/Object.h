// Reference counting. Nothing is destroyed before the end of the frame in which its last reference went, so a
// plain pointer stays good for the frame in which it was obtained. Keep a Ref to own, a Weak to watch.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vortland {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int references() const { return references_; }

    /// Destroys everything that nobody refers to. The engine calls it at the end of every frame.
    static void sweep();

protected:
    /// The second phase of creation, in which virtual calls reach the final class.
    virtual void init() {}

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void hold() { ++references_; }
    void letGo() {
        if (--references_ == 0) listForSweep();
    }
    void listForSweep();
    const std::shared_ptr<bool>& aliveFlag();

    int references_ = 0;
    bool listed_ = false;
    Object* nextListed_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Constructs a T and runs its init(). It goes at the end of the frame unless a parent or a Ref has taken it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->init();
    return object;
}

/// make<T>(), then a further initialiser that takes arguments. One that returns false makes the result null.
template <class T, class Initialiser, class... Args>
T* makeWith(Initialiser initialiser, Args&&... args) {
    T* object = make<T>();
    if constexpr (std::same_as<std::invoke_result_t<Initialiser, T*, Args...>, bool>) {
        return std::invoke(initialiser, object, std::forward<Args>(args)...) ? object : nullptr;
    } else {
        std::invoke(initialiser, object, std::forward<Args>(args)...);
        return object;
    }
}

/// An owning pointer. T may be incomplete wherever the Ref is only copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), object_(target) {
        if (object_) object_->hold();
    }
    Ref(const Ref& other) : target_(other.target_), object_(other.object_) {
        if (object_) object_->hold();
    }
    Ref(Ref&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->letGo();
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    T* target_ = nullptr;
    Object* object_ = nullptr;
};

/// A pointer that reads null once its target has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), alive_(target ? static_cast<Object*>(target)->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace vortland
