#include "Classes/common/DynObject.h"

#include "engine/core/Object.h"

#include <map>

namespace vortland {
namespace {

/// Made on first use, because classes register while the library is still being initialised.
std::map<std::string, DynClassInfo, std::less<>>& registry() {
    static std::map<std::string, DynClassInfo, std::less<>> classes;
    return classes;
}

/// A DynObject with nothing more to it than a lifetime.
struct BareObject final : Object, DynObject {};

const auto kClassInfo = DynClassInfo::of<BareObject>("DynObject");

} // namespace

DynClassInfo::DynClassInfo(std::string name, std::type_index type, std::function<DynObject*()> create)
    : className(std::move(name)), type(type), createFn(std::move(create)) {
    DynObject::Register(*this);
}

DynObject* DynObject::create() {
    return make<BareObject>();
}

DynObject* DynObject::createDynObject(std::string_view className) {
    const auto found = registry().find(className);
    return found != registry().end() && found->second.createFn ? found->second.createFn() : nullptr;
}

void DynObject::Register(const DynClassInfo& info) {
    registry().try_emplace(info.className, info);
}

const DynClassInfo* DynObject::getClassInfo() const {
    for (const auto& [name, info] : registry()) {
        if (info.type == typeid(*this)) return &info;
    }
    return nullptr;
}

} // namespace vortland
