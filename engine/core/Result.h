#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vortland {

/// Why something could not be done, in words that fit after "<file>: ".
struct Fault {
    std::string reason;
};

/// A value, or the Fault that prevented it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Fault fault) : fault_(std::move(fault)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const Fault& fault() const { return fault_; }
    const std::string& reason() const { return fault_.reason; }

private:
    std::optional<T> value_;
    Fault fault_;
};

/// The result of work that has no value; `Done{}` is success.
using Done = std::monostate;
using Outcome = Result<Done>;

} // namespace vortland
