/*
 * Plans one job for each JSON source, with the folder in its name choosing the encoder and the
 * file ending. Parsing waits until the job runs, so a cached result skips it.
 */
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/data/Data.h"

namespace vortland::bake {
namespace {

std::string toCbor(const Json& root) {
    std::string bytes;
    Json::to_cbor(root, bytes);
    return bytes;
}

struct JsonKind {
    std::string_view folder;
    std::string_view ending;
    std::string (*encode)(const Json&);
};

constexpr JsonKind kJsonKinds[] = {
    {"/layouts/", ".csb", toCbor},
    {"/particles/", ".plist", toPropertyList},
    {"/texts/", ".xml", toPropertyList},
};

Json parse(const Source& source) {
    try {
        return Json::parse(source.text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        const std::string_view what = error.what();
        // The parser counts bytes from 1 and locate from 0. Its message opens with a prefix that
        // ends in ": ", which is dropped because the Mistake gives the location itself.
        throw Mistake(source.locate(error.byte - 1), "{}", what.substr(what.find(": ") + 2));
    }
}

} // namespace

void planJson(Bakery& bakery) {
    bakery.forEachSource(".json", [&](const Source& source) {
        for (const JsonKind& kind : kJsonKinds) {
            const size_t at = source.name.find(kind.folder);
            if (at == source.name.npos) continue;
            // Keeps subfolders: `game/layouts/ui/menu.json` becomes `td/ui/menu.csb`.
            std::filesystem::path path = source.packageFolder() + source.name.substr(at + kind.folder.size());
            path.replace_extension(kind.ending);
            // The references outlive the job, as the source belongs to the bakery and the kind to
            // a constant table.
            bakery.add({source.locate(), "data", path.string() + source.text, [&source, &kind, path] {
                            return Outputs{{path.string(), kind.encode(parse(source))}};
                        }});
            return;
        }
        throw Mistake(source.locate(), "a JSON file belongs under layouts/, particles/ or texts/");
    });
}

} // namespace vortland::bake
