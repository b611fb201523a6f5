// What the machine does for an app: web pages, mail, the photo album and the package's folders.
#pragma once

#include "engine/render/Image.h"

#include <functional>

namespace vortland {

class QZSystemFunction final {
public:
    void cacheMoreGame() const;
    void showMoreGame() const;
    void openUrl(const std::string& address) const;

    /// Announces a saved picture to the gallery.
    void refreshDCIM(const std::string& path) const;
    /// The number of files in a folder of the package.
    int listAssetFiles(const std::string& folder) const;
    /// A folder that pictures may be written to; empty without a Java side.
    std::string getSDCardPath() const;
    void sendEmailAndFilePic(const std::string& title, const std::string& text, const std::string& path) const;

    /// Writes a JPEG into that folder of the storage, tells `done` whether it could, and if so announces it.
    void saveToAlbum(const Image& image, const std::function<void(bool)>& done, const std::string& folder) const;
    /// Writes a PNG that is to be attached to a mail, and returns its path, or nothing if it could not.
    std::optional<std::string> saveForSharing(const Image& image) const;
};

} // namespace vortland
