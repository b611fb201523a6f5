#pragma once

#include "Classes/common/sprites/MultiSprite.h"
#include "Classes/icecream/creatures/DriftingToken.h"
#include "tests/icecream/Parlour.h"

namespace vortland {

/// The child's hands for the second half of an order: decorating, eating and the group photo.
class Serving : public Parlour {
protected:
    using Parlour::Parlour;
    Serving() : Parlour(Pixels::drawn) {}

    static constexpr Colour kLeftTop{255, 0, 0};
    static constexpr Colour kRightTop{0, 255, 0};
    static constexpr Colour kBottom{0, 0, 255};

    /// Shows a new scene of that registered class.
    void open(std::string_view className);

    /// The numbers of the decorations that can be tapped now.
    std::vector<int> onOffer() const;
    /// Until the next tokens have all landed.
    void waitForPage();
    DriftingToken* tokenOf(int decoration) const;
    /// Taps its token as often as it takes, without waiting for the decoration.
    void pop(int decoration);
    /// The same, and waits until the decoration sits on the ice cream.
    ZMB::MultiSprite* take(int decoration);
    /// Two fingers, from one distance and angle (in degrees anticlockwise) to another. The first stays at `at`.
    void pinch(Point at, float fromSpan, float toSpan, float toAngle = 0);
    /// From any page to the eating scene.
    void finishDecorating();

    /// Bites from the top down until the scene declares the meal over.
    void eatUp();

    /// From the group photo, once its figure is there.
    void enterBooth();
    /// Writes a photo whose halves and quarters have the colours above, and returns its path.
    static std::string makePhoto(int width, int height);
    /// Makes the next save of that picture fail, and expects the failure to be logged.
    void blockWriting(const std::string& fileName);
    /// What the screen shows at that offset from the middle of a node.
    Colour seenOn(std::string_view name, Point offset = {});
};

} // namespace vortland
