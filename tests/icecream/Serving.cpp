/*
 * Turns decorating, eating and photographing into touches, so that tests can speak of decorations
 * and screens. A token is found by its tag and popped, and the decoration that lands is known as
 * the newest MultiSprite. Steps that depend on an animation first wait for a named node or scene.
 * Photos pass through files in the writable folder, and colours are read back from the drawn
 * screen.
 */
#include "tests/icecream/Serving.h"

#include "Classes/icecream/photo/CamerLayer.h"
#include "engine/assets/Files.h"

#include <algorithm>

namespace vortland {

void Serving::open(std::string_view className) {
    stage.show(dynamic_cast<Node*>(DynObject::createDynObject(className)));
}

std::vector<int> Serving::onOffer() const {
    std::vector<int> decorations;
    for (const DriftingToken* token : stage.all<DriftingToken>()) {
        if (token->getisEnable()) decorations.push_back(token->tag());
    }
    return decorations;
}

void Serving::waitForPage() {
    waitUntil("a page of tokens", [this] {
        const auto tokens = stage.all<DriftingToken>();
        // all_of is true for no tokens at all, so without the test for emptiness the wait could
        // end before the page has appeared.
        return !tokens.empty() && std::ranges::all_of(tokens, &DriftingToken::getisEnable);
    });
}

DriftingToken* Serving::tokenOf(int decoration) const {
    for (DriftingToken* token : stage.all<DriftingToken>()) {
        if (token->tag() == decoration) return token;
    }
    throw std::runtime_error(fmt::format("no token carries decoration {}", decoration));
}

void Serving::pop(int decoration) {
    const DriftingToken* token = tokenOf(decoration);
    stage.tap(token);
    // A pearl takes two taps, other tokens one.
    if (dynamic_cast<const PearlSprite*>(token)) stage.tap(token);
}

ZMB::MultiSprite* Serving::take(int decoration) {
    // Counted before the tap, so that the newcomer can be told from the decorations already there.
    const std::size_t before = stage.all<ZMB::MultiSprite>().size();
    pop(decoration);
    waitUntil("the decoration to land", [&] { return stage.all<ZMB::MultiSprite>().size() > before; });
    return stage.all<ZMB::MultiSprite>().back();
}

void Serving::pinch(Point at, float fromSpan, float toSpan, float toAngle) {
    constexpr int kMoves = 20;
    // Span and angle change together in even steps: from 100 to 35, the tenth of the 20 moves has
    // a span of 67.5 and half the angle.
    const auto second = [&](int move) {
        const float t = static_cast<float>(move) / kMoves;
        const float angle = radians(toAngle * t);
        return at + Point{std::cos(angle), std::sin(angle)} * mix(fromSpan, toSpan, t);
    };
    stage.press(at, 0);
    stage.press(second(0), 1);
    for (int move = 1; move <= kMoves; ++move) stage.move(second(move), 1);
    stage.release(second(kMoves), 1);
    stage.release(at, 0);
}

void Serving::finishDecorating() {
    // The page is changed once at most, so btn_next must be there after that.
    if (!isShown("btn_next")) {
        waitUntilShown("finger");
        tap("btn_change");
        stage.advance(1);
    }
    tap("btn_next");
    stage.advance(2.6);
    shot("decorated");
    waitForScene("EatLayer");
}

void Serving::eatUp() {
    waitUntilShown("tapeat");
    stage.advance(1.1);
    shot("meal");
    const float middle = centreOf("cone_bg").x;
    // The rows are 760, 690, 620, 550, 480 and so on down to 130, with a bite on either side of
    // the middle. These are whole numbers, so the comparison with 480 is exact.
    for (float y = 760; y > 120 && !isShown("btn_next"); y -= 70) {
        for (const float aside : {-50.0f, 50.0f}) stage.tap({middle + aside, y});
        stage.advance(0.4);
        if (y == 480) shot("bitten");
    }
    waitUntilShown("btn_next");
    stage.advance(1.2);
}

void Serving::enterBooth() {
    waitUntilShown("body");
    stage.advance(1.3);
    tap("head");
    waitForScene<CamerLayer>();
    stage.advance(0.6);
}

std::string Serving::makePhoto(int width, int height) {
    Image photo = Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            photo.at(x, y) = y >= height / 2 ? kBottom : x < width / 2 ? kLeftTop : kRightTop;
    }
    const std::filesystem::path file = files().writableFolder() / "photo.png";
    if (!writePng(photo, file)) throw std::runtime_error("the photo could not be written");
    return file.string();
}

void Serving::blockWriting(const std::string& fileName) {
    const std::string path = files().writableFolder() / fileName;
    // A folder that already has the name with ".new" stands in the way of the file to be written
    // there.
    std::filesystem::create_directory(path + ".new");
    stage.expectProblem(path + ": Is a directory");
}

Colour Serving::seenOn(std::string_view name, Point offset) {
    const Point place = centreOf(name) + offset;
    // The stage counts y upwards and the picture counts rows downwards: on a screen 960 high, y
    // 526 is row 434.
    return stage.screenshot().at(static_cast<int>(place.x), static_cast<int>(screenSize().height - place.y));
}

} // namespace vortland
