/*
 * Hands requests to the Java side by method name, but writes pictures itself. `writeNew` builds a
 * path from the storage folder and the time, makes the folder and runs the given writer.
 * `saveToAlbum` then announces the file to the gallery, while `saveForSharing` just returns its
 * path.
 */
#include "Classes/common/systemfunction/QZSystemFunction.h"

#include "Classes/common/systemfunction/android/SystemFunctionManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Photo.h"

namespace vortland {
namespace {

using Writer = Outcome (*)(const Image&, const std::filesystem::path&);

// The names used here also stand in the method table of `SystemFunctionManager`, with their
// signatures, so a new one needs an entry there.
JavaReply callJava(std::string_view method, JavaArguments arguments = {}) {
    return SystemFunctionManager::getInstance()->call(method, arguments);
}

/// Names the file after the time, in a folder that is made if need be.
std::optional<std::string> writeNew(const Image& image, const std::string& storage, const std::string& folder,
                                    const char* ending, Writer write) {
    // With an empty storage the path would begin at the root of the file system.
    if (storage.empty()) return std::nullopt;
    const std::filesystem::path file = fmt::format("{}/{}/{}{}", storage, folder, calendarTime(), ending);
    std::error_code reportedByWriting;
    // The overload with an error code does not throw. If the folder cannot be made, the write that
    // follows fails and gives the reason.
    std::filesystem::create_directories(file.parent_path(), reportedByWriting);
    const Outcome written = write(image, file);
    if (written) return file.string();
    logNotice("{}: {}", file.string(), written.reason());
    return std::nullopt;
}

} // namespace

void QZSystemFunction::cacheMoreGame() const {
    callJava("cacheMoreGame");
}

void QZSystemFunction::showMoreGame() const {
    callJava("showMoreGame");
}

void QZSystemFunction::openUrl(const std::string& address) const {
    // The qualified name reaches the free function; without it the method would call itself.
    vortland::openUrl(address);
}

void QZSystemFunction::refreshDCIM(const std::string& path) const {
    callJava("refreshDCIM", {path});
}

int QZSystemFunction::listAssetFiles(const std::string& folder) const {
    return callJava("listAssetFiles", {folder}).as<int>();
}

std::string QZSystemFunction::getSDCardPath() const {
    return callJava("getSdCardPath").as<std::string>();
}

void QZSystemFunction::sendEmailAndFilePic(const std::string& title, const std::string& text,
                                           const std::string& path) const {
    callJava("sendEmailAndFilePic", {title, text, path});
}

void QZSystemFunction::saveToAlbum(const Image& image, const std::function<void(bool)>& done,
                                   const std::string& folder) const {
    const auto file = writeNew(image, getSDCardPath(), folder, ".jpg", writeJpeg);
    // `done` may be empty. It hears the result before the gallery is told.
    if (done) done(file.has_value());
    if (file) refreshDCIM(*file);
}

std::optional<std::string> QZSystemFunction::saveForSharing(const Image& image) const {
    return writeNew(image, getSDCardPath(), "shareCache/share", ".png", writePng);
}

} // namespace vortland
