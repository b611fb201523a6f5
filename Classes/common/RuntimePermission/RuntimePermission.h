#pragma once

#include <cstdint>

namespace vortland {

/// The platform's way of asking for a permission. Each platform's folder defines it.
struct RuntimePermission {
    static void requestRuntimePermissions(int requestCode, std::int64_t extra);
};

} // namespace vortland
