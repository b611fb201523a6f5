// The part of FoodData that turns flavours and toppings into the names of files.
#include "Classes/icecream/FoodData.h"

#include "Classes/common/systemfunction/FilePathUtil.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace vortland {
namespace {

using Names = FoodData::Names;

enum class Base { syrup, fruit, cola };

// The defaults describe a syrup flavour with nothing to cut and no colours, so a table row gives
// just what differs from that.
struct Flavour {
    std::string_view name;
    const char* scene = "BlenderLayer";
    Base base = Base::syrup;
    int cuts = 0;
    Names colours;
};

// Looks the flavour up again on each call, so the answer follows FoodData::getFlavor(). A name
// that isn't in the table, such as "chocolate", gets kPlain, whose own name is empty; callers that
// need the name therefore take it from getFlavor(). Both results are static, so the reference
// stays valid.
const Flavour& currentFlavour() {
    static const Flavour kPlain;
    static const Flavour kFlavours[] = {
        {"kiwi", "CutFruitLayer", Base::fruit, 2},
        {"orange", "CutFruitLayer", Base::fruit, 2},
        {"strawberry", "CutFruitLayer", Base::fruit, 4},
        {"blue-raspberry", "TouchFallLayer", Base::fruit},
        {"grape", "TouchFallLayer", Base::fruit},
        {"cola", "OpenLidLayer", Base::cola},
        {.name = "love", .scene = "MakeIce", .colours = {"red", "green", "orange", "blue"}},
        {.name = "perfume", .scene = "MakeIce", .colours = {"cyan", "blue", "red", "yellow"}},
        {.name = "magic", .scene = "MakeIce", .colours = {"green", "cyan", "blue", "purple"}},
        {.name = "passion", .scene = "MakeIce", .colours = {"red", "blue", "green", "yellow", "purple"}},
        {.name = "rainbow", .scene = "MakeIce", .colours = {"cyan", "blue", "red", "yellow", "green"}},
    };
    const Flavour* found = std::ranges::find(kFlavours, FoodData::getFlavor(), &Flavour::name);
    return found == std::end(kFlavours) ? kPlain : *found;
}

// Has the same signature as isFrame(), so that withVariants() can take either test as a plain
// function pointer.
bool isFile(const std::string& path) {
    return files().find(path).has_value();
}

bool isFrame(const std::string& name) {
    return assets().findFrame(name) != nullptr;
}

/// A numbered picture if it exists, then its variants up to the first that is missing.
Names withVariants(std::string_view prefix, int number, bool (*exists)(const std::string&)) {
    constexpr int kLastVariant = 9;
    Names paths;
    // A missing plain picture doesn't end the search: the variants are still tried, and the list
    // is empty only if "_1" is missing too.
    if (std::string path = fmt::format("{}{}.png", prefix, number); exists(path)) paths.push_back(std::move(path));
    for (int variant = 1; variant <= kLastVariant; ++variant) {
        std::string path = fmt::format("{}{}_{}.png", prefix, number, variant);
        // Variants must be numbered from 1 without a gap. For number 3 with 3.png, 3_1.png,
        // 3_2.png and 3_4.png, the result is the first three, since the missing 3_3.png ends the
        // loop.
        if (!exists(path)) break;
        paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace

Names FoodData::getSprinklePath(int number) {
    return withVariants("png/dec/sprinkle/", number, isFile);
}

Names FoodData::getNutPath(int number) {
    return withVariants("png/dec/nut/", number, isFile);
}

// Cups and the general case give exactly one path, without checking that it exists: kind "fruit"
// and number 2 give "PNG/6/fruit/fruit2.png". Sprinkles may give several paths or none.
Names FoodData::getDecorationPath(const std::string& kind, int number) {
    if (kind == "cup") return {fmt::format("PNG/6/decorative pattern/{}.png", number)};
    if (kind != "sprinkle") return {fmt::format("PNG/6/{0}/{0}{1}.png", kind, number)};
    // These pictures are looked up as frames rather than files, so their sheet is loaded before
    // isFrame() asks for them.
    assets().loadSheet("PNG/6/sprinkle/Plist.plist");
    return withVariants("PNG/6/sprinkle/sprinkle", number, isFrame);
}

// The "no" picture comes first, so icon i stands at index i + 1. The folder's file count sets the
// range, which requires icons numbered from 0 without gaps: three files give four paths.
Names FoodData::getIconPath(const std::string& kind) {
    const std::string folder = "PNG/6/icon/" + kind;
    Names paths{"ui/decorate/no.png"};
    for (int i = 0; i < FilePathUtil::getFileNum(folder); ++i)
        paths.push_back(fmt::format("{}/{}{}.png", folder, kind, i));
    return paths;
}

Names FoodData::getAllFlavor() {
    return {"chocolate", "strawberry", "vanilla"};
}

Names FoodData::getInCupPath() {
    return {"PNG/6/" + getFlavor() + "_down.png", "PNG/6/" + getFlavor() + "_on.png"};
}

Names FoodData::getCutPath() {
    // The parentheses choose the constructor that repeats a value: "strawberry" gives the same
    // path four times, and a flavour with no cuts gives an empty list.
    return Names(currentFlavour().cuts, "cutLayer/Cut" + getFlavor() + ".csb");
}

Names FoodData::getMixPath() {
    const std::string stem = "PNG/5/Slushy_animation/" + getFlavor();
    if (currentFlavour().base == Base::fruit) return {stem + "2.png", stem + "3.png"};
    return {stem + "2.png"};
}

Names FoodData::getFallPath() {
    // All syrup flavours share the raspberry pictures. "blue-raspberry" counts as fruit, so it
    // uses files of its own name.
    const std::string stem = "PNG/fallsprite/" + (currentFlavour().base == Base::syrup ? "raspberry" : getFlavor());
    return {stem + "0.png", stem + "1.png"};
}

Names FoodData::getFallThings() {
    const Base base = currentFlavour().base;
    if (base == Base::syrup) return {"ice", "water", "color"};
    return {"ice", base == Base::cola ? "cola" : "fruit"};
}

std::string FoodData::getChooseNext() {
    return currentFlavour().scene;
}

// Empty except for the five flavours whose scene is "MakeIce".
Names FoodData::getColorNames() {
    return currentFlavour().colours;
}

} // namespace vortland
