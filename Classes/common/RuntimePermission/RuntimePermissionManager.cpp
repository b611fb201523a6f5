/*
 * Passes each request straight to the platform's RuntimePermission; the answer comes back
 * separately, through the callback.
 */
#include "Classes/common/RuntimePermission/RuntimePermissionManager.h"

#include "Classes/common/RuntimePermission/RuntimePermission.h"

namespace vortland {

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, std::int64_t extra) const {
    RuntimePermission::requestRuntimePermissions(requestCode, extra);
}

} // namespace vortland
