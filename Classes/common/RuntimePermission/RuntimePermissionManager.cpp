#include "Classes/common/RuntimePermission/RuntimePermissionManager.h"

#include "Classes/common/RuntimePermission/android/RuntimePermissionJNI.h"

namespace vortland {

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, std::int64_t extra) const {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, extra);
}

} // namespace vortland
