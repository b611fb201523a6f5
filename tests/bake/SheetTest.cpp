/*
 * Small drawings go through the real baker, or straight to its renderer and packer, and the
 * resulting page layout is checked number by number. The first two tests write an art file,
 * require bake() to report no mistakes and then read the property list and page back from the
 * package folder. The last two need no folder, because they work on bitmaps and cells in memory.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/sheets/Packing.h"
#include "tools/bake/sheets/Renderer.h"

namespace vortland::bake {
namespace {

using testing::ElementsAre;
using SheetTest = Workshop;

TEST_F(SheetTest, TrimsSharesAndSeparatesDensities) {
    writeArt("game/a.svg", R"(
        <picture name="dot%d.png" frames="1-3" sheet="s" size="20 10">
          <rect if="{frame != 3}" x="{frame * 4}" y="0" width="3" height="2"/>
        </picture>
        <picture name="wall.png" sheet="s" size="8 8" density="1.5"><rect width="8" height="8"/></picture>
        <sheet name="spare"/>)");
    ASSERT_EQ(bake(), "");
    EXPECT_THAT(valuesOf("td/s.plist", "picture"), ElementsAre("s.png", "s.2.png"));
    EXPECT_THAT(valuesOf("td/s.plist", "wall.png"), ElementsAre("1 1 12 12 0 0 8 8"));
    // Frame 1 puts the rectangle at x 4 to 7, which is pixels 8 to 14 at two pixels to the unit. A
    // spare pixel on either side makes it 8 wide from pixel 7, hence the offset 3.5. The box cuts
    // off the spare row on top, so the height is 4 + 1 = 5. Frame 2 trims to the same pixels and
    // shares the place on the page.
    EXPECT_THAT(valuesOf("td/s.plist", "dot1.png"), ElementsAre("1 1 8 5 3.5 0 20 10"));
    EXPECT_THAT(valuesOf("td/s.plist", "dot2.png"), ElementsAre("1 1 8 5 7.5 0 20 10"));
    EXPECT_THAT(valuesOf("td/s.plist", "dot3.png"), ElementsAre("0 0 0 0 0 0 20 10"));
    const Bytes page = baked("td/s.png");
    // A missing label fails here as well, since find then returns npos, the largest value there
    // is.
    EXPECT_LT(page.find(std::string("PixelsPerPoint") + '\0' + "1.5"), page.find("IDAT"));
    EXPECT_NE(baked("td/spare.plist"), "");
}

TEST_F(SheetTest, BleedKeepsWhatLiesOutsideTheBoxAndLeavesItsSize) {
    writeArt("game/a.svg", R"(
        <picture name="sword.png" sheet="s" size="4 4" bleed="6"><rect x="-3" y="-2" width="10" height="2"/></picture>)");
    ASSERT_EQ(bake(), "");
    // In pixels the blade spans -6 to 14 by -4 to 0. One spare pixel all round gives 22 by 6
    // starting at (-7, -5), which halves to -3.5 and -2.5.
    EXPECT_THAT(valuesOf("td/s.plist", "sword.png"), ElementsAre("1 1 22 6 -3.5 -2.5 4 4"));
}

TEST(BitmapTest, AlphaIsStraightAndEdgesAreExtruded) {
    const Bitmap tile = render({{}, R"(<rect width="1" height="1" fill="red" opacity=".2"/>)", 2, 1, 1});
    const Pixel faint{255, 0, 0, 51}, clear{};
    Bitmap page(4, 3);
    page.pasteExtruded(tile, 1, 1);
    // Opacity .2 gives alpha 51 while red stays 255, so the colour is not multiplied by alpha. The
    // 2 by 1 tile sits at (1, 1) and its border pixels are repeated one pixel outwards, which
    // makes all three rows alike.
    for (int y = 0; y < 3; ++y) EXPECT_THAT(page.cropped({0, y, 4, 1}).pixels, ElementsAre(faint, faint, clear, clear));
}

TEST(PackingTest, KeepsGroupsTogetherAndCellsApart) {
    std::vector<std::vector<Cell>> groups;
    for (const auto& [count, side] : {std::pair{10, 500}, {10, 500}, {3, 90}, {20, 512}, {1, 2500}}) {
        groups.emplace_back(count, Cell{groups.size(), {0, 0, side, side}});
    }
    std::map<size_t, std::set<const Page*>> pagesOfGroup;
    size_t cells = 0;
    const std::vector<Page> pages = pack(groups);
    for (const Page& page : pages) {
        for (const Cell& cell : page.cells) {
            const Area& a = cell.area;
            EXPECT_TRUE(a.x + a.width <= page.width && a.y + a.height <= page.height);
            const auto overlaps = [&](const Cell& other) {
                const Area& b = other.area;
                return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            };
            // The count includes the cell itself, so 1 means that it overlaps no other.
            EXPECT_EQ(std::ranges::count_if(page.cells, overlaps), 1);
            pagesOfGroup[cell.id].insert(&page);
            ++cells;
        }
        EXPECT_TRUE(std::max(page.width, page.height) <= 2048 || page.cells.size() == 1);
    }
    EXPECT_EQ(cells, 44u);
    // Group 3 is left out because at most 4 by 4 cells of 512 fit on a page of 2048, and it has
    // 20.
    for (const size_t group : {0, 1, 2}) EXPECT_EQ(pagesOfGroup[group].size(), 1u) << group;
    // The 2500 cell needs a page to itself. The others cover 10,267,180 pixels, more than two
    // pages of 2048 by 2048 hold, so four is the fewest possible.
    EXPECT_EQ(pages.size(), 4u);
}

} // namespace
} // namespace vortland::bake
