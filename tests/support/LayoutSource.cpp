/*
 * Turns JSON text into CBOR and writes it to a new file under the writable folder.
 */
#include "tests/support/LayoutSource.h"

#include "engine/assets/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace vortland {

std::string layoutFile(std::string_view json) {
    // Counts on across calls, so one run writes layout1.csb, layout2.csb and so on.
    static int count = 0;
    std::string bytes;
    nlohmann::json::to_cbor(nlohmann::json::parse(json), bytes);
    const std::filesystem::path file = files().writableFolder() / fmt::format("layout{}.csb", ++count);
    // A failed write is only logged; the path is returned all the same.
    if (const Outcome written = replaceFile(file, bytes); !written)
        logProblem("{}: {}", file.string(), written.reason());
    return file;
}

} // namespace vortland
