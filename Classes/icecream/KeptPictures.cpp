/*
 * Saves rendered pictures as PNG files, loads them again as sprites and deletes them. Saving and
 * discarding also make the assets forget the path, so that a later load doesn't show an outdated
 * picture.
 */
#include "Classes/icecream/KeptPictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"

namespace vortland {

std::string keptPicturePath(std::string_view name) {
    return (files().writableFolder() / name).string() + ".png";
}

bool keepPicture(const RenderTexture& picture, const std::string& path) {
    if (const Outcome saved = picture.savePng(path); !saved) {
        logProblem("{}: {}", path, saved.reason());
        return false;
    }
    assets().forgetPicture(path);
    return true;
}

Sprite* keptPicture(const std::string& path) {
    if (!files().find(path)) return nullptr;
    Sprite* sprite = Sprite::fromFile(path);
    return sprite->frame()->isBlank() ? nullptr : sprite;
}

void discardPicture(const std::string& path) {
    assets().forgetPicture(path);
    std::error_code failure;
    // A file that doesn't exist is no error here, so discarding twice logs nothing.
    std::filesystem::remove(path, failure);
    if (failure) logProblem("{}: {}", path, failure.message());
}

} // namespace vortland
