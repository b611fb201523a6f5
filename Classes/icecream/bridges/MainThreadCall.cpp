#include "Classes/icecream/bridges/MainThreadCall.h"

#include "Classes/icecream/bridges/AlumnAdapter.h"
#include "Classes/icecream/bridges/CameraHelper.h"
#include "engine/core/Log.h"
#include "engine/render/Photo.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

/// Not part of the engine's singletons: a Java thread may answer at any time, and must never be the one to make them.
MessageQueue messages;

} // namespace

MainThreadCall::MainThreadCall() {
    director().backstage().eachFrame([](float) { update(); });
}

void MainThreadCall::pushMesssage(kMessage kind, std::string path) {
    messages.push({kind, std::move(path)});
}

void MainThreadCall::update() {
    for (const auto& [kind, path] : messages.takeAll()) {
        if (kind == kPictureCaptured) CameraHelper::getInstance()->captureEnd(path);
        if (kind == kAlbumResult) AlumnAdapter::getInstance()->deliver(path);
    }
}

Texture* MainThreadCall::loadPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    Result<Image> image = readPhoto(path);
    if (image) return Texture::fromImage(std::move(*image));
    logNotice("{}: {}", path, image.reason());
    return nullptr;
}

} // namespace vortland
