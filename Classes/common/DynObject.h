// The app framework: screens built from layout files, touch components, helpers, ads, and the bridges to the Java side.
// It knows neither app. They reach each other's screens by name, through the class registry in this header.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace vortland {

class DynObject;

/// A class that can be created by name. Constructing a record registers it, unless the name is taken.
class DynClassInfo final {
public:
    /// In the class's source file: `const auto kClassInfo = DynClassInfo::of<EatLayer>("EatLayer");`
    template <class T>
    static DynClassInfo of(std::string className) {
        return {std::move(className), typeid(T), createObject<T>};
    }

    DynClassInfo(std::string name, std::type_index type, std::function<DynObject*()> create);

    std::string className;
    std::type_index type;
    std::function<DynObject*()> createFn;

private:
    template <class T>
    static DynObject* createObject() {
        return T::create();
    }
};

class DynObject {
public:
    static DynObject* create();
    /// Null when no class has that name.
    static DynObject* createDynObject(std::string_view className);
    static void Register(const DynClassInfo& info);

    virtual ~DynObject() = default;

    /// The record of this object's own class; null when that is not registered.
    const DynClassInfo* getClassInfo() const;
};

} // namespace vortland
