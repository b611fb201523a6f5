/*
 * Tests how art is baked, from expressions and motion tracks up to posed figures and rendered
 * pixels. The first two tests call their functions directly; the others write small art files
 * through Workshop, load them with a Bakery and a Catalogue, and look at poses, pixels or
 * scattered points. Pictures are drawn at one pixel to the point, so an expected colour can be
 * worked out from the coordinates in the art.
 */
#include "tests/bake/Workshop.h"
#include "tools/bake/art/Drawing.h"
#include "tools/bake/art/Expression.h"
#include "tools/bake/art/Scenery.h"
#include "tools/bake/sheets/Renderer.h"

namespace vortland::bake {
namespace {

using testing::ElementsAre;

constexpr Pixel kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class ArtTest : public Workshop {
protected:
    /// Calls `use` with the first figure of the first art file.
    template <typename Use>
    auto withFigure(Use use) const {
        // The bakery, catalogue and figure live only as long as this call, so `use` must return
        // values and no references into them.
        const Bakery bakery(settings());
        const Catalogue catalogue(bakery);
        // A mistake in a test's own art surfaces here with its message, before the lookup below
        // could fail less clearly.
        for (const auto& flaw : catalogue.flaws()) throw flaw.mistake;
        return use(catalogue, catalogue.files().front().figures.at(0));
    }

    /// Its frames, at one pixel to the point.
    std::vector<Bitmap> frames() const {
        return withFigure([](const Catalogue& catalogue, const Figure& figure) {
            std::vector<Bitmap> bitmaps;
            for (const std::string& svg : drawFrames(catalogue, figure)) {
                bitmaps.push_back(render({{}, svg, figure.width, figure.height, 1}));
            }
            return bitmaps;
        });
    }
};

TEST(ExpressionTest, Evaluates) {
    // Two values are strings on purpose: half must still add up as a number, and id must keep its
    // leading zero when printed.
    const Scope scope = Scope().with("n", 3).with("half", std::string(".5")).with("id", std::string("07"));
    // Some results show rules: quotients print to four decimals, and the branch not taken is not
    // evaluated, so neither `missing` nor 1 / 0 fails. pick wraps its index, so -1 gives 'c' and 4
    // gives 'b' of three. ramp(3, 2, 6) is (3 - 2) / (6 - 2) = 0.25, and rand depends on its
    // arguments and their order.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * -n} {(1 + 2) % 2} {8 - 2 - 1} {1 / n}", "-5 1 5 0.3333"},
        {"{n >= 3 && !(half == .5) || n != 3}", "0"},
        {"{n > 5 ? missing : n < 2 ? 1 / 0 : 'last'}{0 && missing}", "last0"},
        {"f{id}_{'x' + pad(n, 3)} {half + 1}", "f07_x003 1.5"},
        {"{mix('#000000', '#ff8000', half)} {darker('#fff', .5)} {mix(2, 4, half)}", "#804000 #808080 3"},
        {"{pick(-1, 'a', 'b', 'c')}{pick(4, 'a', 'b', 'c')} {sin(-180)} {ramp(n, 2, 6)}", "cb 0 0.25"},
        {"{rand(n, 1) == rand(3, 1)}{rand(1, 2) == rand(2, 1)}", "10"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(interpolate(text, scope).text(), value) << text;
    // Broken syntax, a text in a product, a wrong number of arguments, an unknown function, and
    // sums without a result must all throw.
    for (const char* text : {"{1 +}", "{(1}", "{n", "{'a' * 2}", "{sin(1, 2)}", "{cube(2)}", "{1 / 0}", "{sqrt(-1)}"}) {
        EXPECT_THROW(interpolate(text, scope).text(), BadExpression) << text;
    }
}

TEST(MotionTest, TracksEaseHoldAndWrap) {
    // A key's last word says how the value travels to that key from the one before: held at 10
    // until .6, for instance. Without a word it eases: at .65, a quarter of the way from 20 to 40,
    // 3t² - 2t³ gives 0.15625, hence 23.125. Looping joins the key at .8 to the one at 1.2, so
    // times 0 and 1 lie halfway from 40 back to 0.
    const Track track = readTrack(linesOf("arm x .2:0 .4:10:linear .6:20:hold .8:40", {})[0]);
    const double cases[][3] = {
        // time, played once, looping
        {0, 0, 20}, {.25, 2.5, 2.5}, {.59, 10, 10}, {.6, 20, 20}, {.65, 23.125, 23.125}, {1, 40, 20},
    };
    for (const auto& [time, once, looping] : cases) {
        EXPECT_NEAR(track.valueAt(time, false), once, 1e-6) << time;
        EXPECT_NEAR(track.valueAt(time, true), looping, 1e-6) << time;
    }
}

// Four looping frames sample sway at 0, .25, .5 and .75, giving 0, 4, 8, 4. The second clip halves
// the sway, runs it twice and adds its own 100, giving 100, 104, 100, 104; frame 4 belongs to both
// clips and keeps the first one's 4. The last clip spreads two poses over four frames, giving 0,
// 0, 6, 6.
TEST_F(ArtTest, ClipsShareOutTimeAndAddUp) {
    write("library/a.motion", "motion sway loop\n arm x 0:0:linear .5:8:linear");
    writeArt("game/a.svg", R"(<figure frames="a%d.png" size="4 4"><view><g part="arm"/></view>
        <clip frames="1-4" motion="sway"/>
        <clip frames="4-7" motion="sway" amount=".5" cycles="2">arm x 0:100</clip>
        <clip frames="8-11" poses="2">arm x 0:0 1:6</clip></figure>)");
    const auto places = withFigure([](const Catalogue&, const Figure& figure) {
        std::vector<double> xs;
        for (const Frame& frame : figure.frames) xs.push_back(frame.pose.at("arm").x);
        return xs;
    });
    EXPECT_THAT(places, ElementsAre(0, 4, 8, 4, 104, 100, 104, 0, 0, 6, 6));
}

// With the origin at the centre, the arm covers x 12 to 16 around y 10, and its pivot falls on
// (12, 10). A quarter turn swings it down to y 10 to 14. The hand, shown from the second frame on,
// lies beyond it at y 14 to 16, so it has turned with the arm.
TEST_F(ArtTest, APartTurnsAboutItsPivotAndCarriesItsParts) {
    writeArt("game/a.svg", R"svg(<figure frames="a%d.png" size="20 20" origin="centre">
        <view><g part="arm" pivot="2 0" transform="translate(2 0)">
          <rect y="-1" width="4" height="2" fill="red"/>
          <rect part="hand" hidden="yes" x="4" y="-1" width="2" height="2" fill="blue"/>
        </g></view>
        <clip frames="1-2">arm rotate 0:0 1:90
                           hand show 0:0 1:1</clip></figure>)svg");
    const std::vector<Bitmap> drawn = frames();
    EXPECT_THAT((std::array{drawn[0].at(14, 10), drawn[0].at(17, 10)}), ElementsAre(kRed, kClear));
    EXPECT_THAT((std::array{drawn[1].at(14, 10), drawn[1].at(12, 12), drawn[1].at(12, 15)}),
                ElementsAre(kClear, kRed, kBlue));
}

// The first repeat skips 2 and paints pixels 0 and 2 red. In the second, the outer dot lands on 2
// + 1 = 3 in blue; the dot in its slot shares the shift and lands on 4 + 1 = 5, but takes the
// template's default red and not the outer blue.
TEST_F(ArtTest, TemplatesRepeatsAndIncludesExpand) {
    writeArt("library/dots.svg", R"svg(<let paint="red"/>
        <template name="dot" x="0" fill="{paint}"><rect x="{x}" width="1" height="1" fill="{fill}"/><slot/></template>)svg");
    writeArt("game/a.svg", R"svg(<include href="library/dots.svg"/><picture name="a.png" size="6 1">
        <repeat var="x" from="1" count="3"><place if="{x != 2}" template="dot" x="{x - 1}"/></repeat>
        <repeat var="x colour" in="4 blue">
          <place template="dot" x="2" fill="{colour}" transform="translate(1 0)"><place template="dot" x="{x}"/></place>
        </repeat></picture>)svg");
    EXPECT_THAT(frames()[0].pixels, ElementsAre(kRed, kClear, kRed, kBlue, kClear, kRed));
}

// Both files use the id 'paint', yet each rectangle must find its own gradient. The shown picture
// covers pixel 0 alone, as its width of 9 is cut to its box of 1, and the green stroke around it
// must not leak in.
TEST_F(ArtTest, AShownPictureKeepsItsOwnIdsStyleAndBox) {
    const auto paint = [](const std::string& colour) {
        return "<defs><linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient></defs>";
    };
    writeArt("game/a.svg", paint("red") + R"svg(<picture name="a.png" size="3 1" stroke="green">
        <rect width="2" height="1" fill="url(#paint)" stroke="none"/><show picture="b.png"/></picture>)svg");
    writeArt("game/b.svg", paint("blue") + R"svg(<picture name="b.png" size="1 1">
        <rect width="9" height="1" fill="url(#paint)"/></picture>)svg");
    EXPECT_THAT(frames()[0].pixels, ElementsAre(kBlue, kRed, kClear));
}

TEST_F(ArtTest, StrewingKeepsClearAndSortsByDepth) {
    writeArt("game/a.svg", R"(<picture name="a.png" size="200 200"><scenery>
        <along d="M100 0V200" every="5" room="20"/>
        <strew over="0 0 200 200" tries="300" room="10" outside="M0 0h200v50H0z"><g/></strew></scenery></picture>)");
    // The spots' points are copied out, because the figure does not outlive this call.
    const auto points = withFigure([](const Catalogue&, const Figure& figure) {
        std::vector<Point> found;
        forEachChild(figure.element, [&](const Element& scenery) {
            for (const Spot& spot : layOut(scenery, {})) found.push_back(spot.point);
        });
        return found;
    });
    EXPECT_GT(points.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(points, {}, &Point::y));
    for (size_t i = 0; i < points.size(); ++i) {
        // The line at x 100 has a room of 20 and each strewn spot 10, which makes 30; the bound
        // leaves a little slack. No spot may come from the line itself, which has nothing to
        // place.
        EXPECT_GT(std::abs(points[i].x - 100), 29);
        EXPECT_GE(points[i].y, 50);
        // Compares each pair once.
        for (size_t j = 0; j < i; ++j) EXPECT_GE((points[i] - points[j]).length(), 14);
    }
}

} // namespace
} // namespace vortland::bake
