/*
 * Plans one job for each line of a `fonts.txt`. The font is looked up through fontconfig and read
 * while planning, not in the job, because the recipe needs a digest of its bytes; the job merely
 * hands those bytes over under the name that the line gives.
 */
#include "tools/bake/data/Data.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace vortland::bake {
namespace {

/// Lists fonts and does not match them, because a match would quietly put another face in a missing one's place.
std::optional<std::string> findFont(const std::string& description) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    if (!pattern) return std::nullopt;
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
    // Several files can fit one description. The sorted set makes the choice the first path,
    // whatever order fontconfig lists them in.
    std::set<std::string> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            // The pattern owns the string, so it is copied before the font set is freed.
            files.insert(reinterpret_cast<const char*>(file));
        }
    }
    if (files.empty()) return std::nullopt;
    return *files.begin();
}

} // namespace

void planFonts(Bakery& bakery) {
    bakery.forEachSource("/fonts.txt", [&](const Source& source) {
        for (const Line& line : source.lines()) {
            // Splits at the first `=`, so a description may hold more of them: `a.ttf =
            // Foo:style=Bold` asks for `Foo:style=Bold`.
            const size_t equals = line.text.find('=');
            if (equals == line.text.npos) throw Mistake(line.where, "expected 'file name = font'");
            const std::string name(trimmed(line.text.substr(0, equals)));
            const std::string description(trimmed(line.text.substr(equals + 1)));
            const auto font = readFile(findFont(description).value_or(""));
            // A font that is not listed and a font file that cannot be read both end here.
            if (!font) throw Mistake(line.where, "the font '{}' is not installed", description);
            bakery.add({line.where, "data", name + digestOf(*font), [name, font] { return Outputs{{name, *font}}; }});
        }
    });
}

} // namespace vortland::bake
