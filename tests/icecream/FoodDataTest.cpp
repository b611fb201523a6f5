/*
 * Checks the record of the current order that the scenes share: named indices, decorations kept
 * between scenes, picture paths and how a flavour is prepared. Its functions are static, so what
 * one call sets the later ones read, and the fixture is needed only for the stage and the files
 * around them.
 */
#include "Classes/icecream/FoodData.h"

#include "engine/assets/Files.h"
#include "tests/icecream/Parlour.h"

namespace vortland {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = FoodData::Names;
using OrderRecord = Parlour;

TEST_F(OrderRecord, KnowsFourNamedIndicesAndNoOthers) {
    // The indices start at 0 for "color" and at -1 for the others. An unknown name is dropped when
    // set and reads as -1.
    FoodData::setNameIndex("drink", 4);
    FoodData::setNameIndex("soup", 5);
    for (const auto& [name, index] :
         {std::pair{"color", 0}, {"fruit", -1}, {"drink", 4}, {"plate", -1}, {"soup", -1}}) {
        EXPECT_EQ(FoodData::getNameIndex(name), index) << name;
    }
}

TEST_F(OrderRecord, KeepsDecorationsAliveUntilTheyAreErased) {
    // Only weak pointers are held here, so it is the record alone that carries the nodes through
    // the next frame. Once erased, they are gone after another.
    const Weak<Node> first = Node::create(), second = Node::create();
    FoodData::addDecoration("nuts", first);
    FoodData::addDecoration("nuts", second);
    stage.step();
    ASSERT_TRUE(first && second);
    EXPECT_THAT(FoodData::getDecoration("nuts"), ElementsAre(first.get(), second.get()));
    EXPECT_THAT(FoodData::getDecoration("fruit"), IsEmpty());
    FoodData::eraseDecoration("nuts");
    stage.step();
    EXPECT_FALSE(first || second);
}

TEST_F(OrderRecord, NumberedPathsStopAtTheFirstMissingVariant) {
    const std::filesystem::path nuts = files().writableFolder() / "png/dec/nut";
    std::filesystem::create_directories(nuts);
    // Empty files will do, as only their presence matters. For 3 the gap at 3_2 hides 3_3, so two
    // paths are found; for 4 the plain picture is missing, yet 4_1 is still found.
    for (const char* name : {"3.png", "3_1.png", "3_3.png", "4_1.png"}) ASSERT_TRUE(replaceFile(nuts / name, ""));
    files().setSearchPaths({files().writableFolder().string() + "/"});
    EXPECT_THAT(FoodData::getNutPath(3), ElementsAre("png/dec/nut/3.png", "png/dec/nut/3_1.png"));
    EXPECT_THAT(FoodData::getNutPath(4), ElementsAre("png/dec/nut/4_1.png"));
    EXPECT_THAT(FoodData::getIconPath("nut"), ElementsAre("ui/decorate/no.png"));
    // No such file was made in the folder, so this path is put together without looking for it.
    EXPECT_THAT(FoodData::getDecorationPath("straw", 2), ElementsAre("PNG/6/straw/straw2.png"));
}

TEST_F(OrderRecord, TheFlavourDecidesHowItIsPrepared) {
    const struct {
        const char *flavour, *scene, *falling;
        std::size_t cuts, mixes, colours;
        Names things;
    } cases[] = {
        {"grape", "TouchFallLayer", "PNG/fallsprite/grape1.png", 0, 2, 0, {"ice", "fruit"}},
        {"strawberry", "CutFruitLayer", "PNG/fallsprite/strawberry1.png", 4, 2, 0, {"ice", "fruit"}},
        {"cola", "OpenLidLayer", "PNG/fallsprite/cola1.png", 0, 1, 0, {"ice", "cola"}},
        {"rainbow", "MakeIce", "PNG/fallsprite/raspberry1.png", 0, 1, 5, {"ice", "water", "color"}},
        {"vanilla", "BlenderLayer", "PNG/fallsprite/raspberry1.png", 0, 1, 0, {"ice", "water", "color"}},
    };
    // The cases run one after another on the same record, so each flavour also has to clear what
    // the one before it left, such as the five colours of "rainbow" before "vanilla". The second
    // falling path is read with at(), which throws if there are fewer than two.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.flavour);
        FoodData::setFlavor(expected.flavour);
        EXPECT_EQ(FoodData::getChooseNext(), expected.scene);
        EXPECT_EQ(FoodData::getFallPath().at(1), expected.falling);
        EXPECT_EQ(FoodData::getCutPath().size(), expected.cuts);
        EXPECT_EQ(FoodData::getMixPath().size(), expected.mixes);
        EXPECT_EQ(FoodData::getColorNames().size(), expected.colours);
        EXPECT_EQ(FoodData::getFallThings(), expected.things);
    }
}

} // namespace
} // namespace vortland
