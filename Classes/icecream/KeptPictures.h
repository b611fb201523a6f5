// The pictures that the app takes and shows again later: the finished ice cream, and the child's face.
#pragma once

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// The full path of the PNG of that name in the writable folder.
std::string keptPicturePath(std::string_view name);
/// Returns whether it was written. A failure is logged, and leaves the earlier picture as it was.
bool keepPicture(const RenderTexture& picture, const std::string& path);
/// Null when there is no such file, or it is no picture.
Sprite* keptPicture(const std::string& path);
void discardPicture(const std::string& path);

} // namespace vortland
