/*
 * Counts a folder's files through the Java side and remembers the result, even when it is 0.
 */
#include "Classes/common/systemfunction/FilePathUtil.h"

#include "Classes/common/systemfunction/QZSystemFunction.h"
#include "engine/Engine.h"
#include "engine/assets/Files.h"

namespace vortland {

int FilePathUtil::getFileNum(const std::string& folder) {
    constexpr std::string_view kPackagePrefix = "assets/";
    const auto [entry, isNew] = singleton<FilePathUtil>().numCache_.try_emplace(folder);
    int& count = entry->second;
    if (!isNew) return count;

    const QZSystemFunction system;
    count = system.listAssetFiles(folder);
    for (std::string path : files().searchPaths()) {
        if (count != 0) break;
        // The search path "assets/res/" and the folder "pic" give "res/pic". No slash is put
        // between them, so the path must bring its own.
        if (const auto at = path.find(kPackagePrefix); at != std::string::npos) path.erase(at, kPackagePrefix.size());
        count = system.listAssetFiles(path + folder);
    }
    return count;
}

} // namespace vortland
