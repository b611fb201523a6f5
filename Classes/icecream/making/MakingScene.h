// Making the ice cream: five steps by hand for a cone order, or one at the machine. Creatures bring the tools
// (HandOver.h), and the child pours, stirs (Mixture.h) and scoops (Ladle.h) with them.
#pragma once

#include "Classes/icecream/Effects.h"
#include "Classes/icecream/StepScene.h"
#include "Classes/icecream/creatures/FishNode.h"

namespace vortland {

constexpr const char* kStirSound = "sound/stir the batter.mp3";
constexpr const char* kThickPourSound = "sound/Pouring sauce.mp3";
constexpr const char* kDripSound = "sound/drop_oil.mp3";

/// The path of one of the hand-made steps' pictures.
std::string kitchenPicture(std::string_view name);
/// The paths of those whose names are the stem and a number, counted from 0.
std::vector<std::string> kitchenPictures(std::string_view stem, int count);

/// A second's jump in which a jug or a bottle is tipped over, ready to pour.
Action tipOver(Point target, float angle, float height);
Action hop();
/// Swells a little and shrinks back, in a second.
Action pulse();

/// Adds a kitchen picture that spreads from nothing in the middle of the parent.
Node* addPuddle(Node* parent, std::string_view picture, float fadeSeconds, float growSeconds);

class MakingScene : public StepScene {
protected:
    struct Visitor {
        const char* creature;
        const char* animation;
        /// Where it starts, from the middle of the screen.
        Point from;
        float speaksAfter;
        float scale = 1;
        /// Between the window and the counter, unless stated.
        int z = -3;
    };

    using StepScene::StepScene;

    /// Shows the finger going from one node to another, or to a place beside it.
    void hintDrag(const Node* from, const Node* to, Point offset = {});

    /// A place just off the right edge, for Visitor::from.
    static Point beyondRightEdge(float by, float height);
    FishNode* welcome(const Visitor& visitor);
    Action swimTo(const FishNode* visitor, Point fromCentre, float seconds) const;
    /// For a tool's landing: the stage follows when its stars have stopped.
    std::function<void()> afterStars(std::function<void()> stage);
    /// It lingers, says goodbye and swims away.
    static Action farewell(FishNode* visitor, Point way, float seconds);
};

} // namespace vortland
