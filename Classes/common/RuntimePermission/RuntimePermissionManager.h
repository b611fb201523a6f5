#pragma once

#include "Classes/common/SingleInstance.h"

#include <cstdint>

namespace vortland {

/// Asks the Java side for a permission. The answer comes on the game thread, at once or later; without Java, never.
class RuntimePermissionManager final : public SingleInstance<RuntimePermissionManager> {
public:
    void requestRuntimePermissions(int requestCode, std::int64_t extra = 0) const;

    std::function<void(int requestCode, bool granted)> callback;
};

} // namespace vortland
