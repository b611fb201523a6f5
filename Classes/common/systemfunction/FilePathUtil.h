#pragma once

#include <map>
#include <string>

namespace vortland {

class FilePathUtil final {
public:
    /// The number of files in a folder of the package, which is also looked for along the search paths. The Java
    /// side is asked once for each folder.
    static int getFileNum(const std::string& folder);

private:
    std::map<std::string, int> numCache_;
};

} // namespace vortland
