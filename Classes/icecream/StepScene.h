// The ice-cream maker. An order is a chain of scenes (SceneChain.h) that share one record (FoodData.h). Each scene is
// a layout and a list of stages, in which every stage starts the next; this header has what all of them are built on.
#pragma once

#include "Classes/common/components/TouchMoveComponent.h"
#include "Classes/common/screens/BaseStepLayer.h"
#include "Classes/icecream/LayoutNodes.h"
#include "Classes/icecream/SceneChain.h"

namespace vortland {

/// A layout under the overlay with the home button. A subclass's init() calls this one's first, as does its arrived().
class StepScene : public WithLayout<BaseStepLayer> {
public:
    /// Which of the layout's nodes must cover the screen: none, "desk", or "desk" before "glass" before "bg".
    enum class Backdrop { none, desk, parlour };
    struct Setup {
        const char* layout;
        Backdrop backdrop = Backdrop::none;
        bool photoButton = false;
        /// Whether the streams of bubbles start as soon as the scene has arrived.
        bool bubbles = false;
    };

protected:
    struct Drag {
        MoveComponentType type;
        /// Nodes of the layout, whose rectangles are taken at once.
        std::vector<std::string> targets;
        Point checkPoint = NodalHelper::kMiddle;
        bool raised = true;
    };

    explicit StepScene(Setup setup) : setup_(setup) {}

    void init() override;
    void arrived() override;
    /// The first stage, a moment after the scene has arrived.
    virtual void start() {}

    /// The position that would put `mover` in the middle of the screen.
    Point centreFor(const Node* mover) const;

    /// Touching or moving the tool puts the hint finger away.
    TouchMoveComponent* makeDraggable(Node* tool, const Drag& drag);
    /// Shows the finger bobbing on a node.
    void pointAt(const Node* target, Point offset = {});
    /// Starts the two streams of bubbles behind the window.
    void showBubbles();
    /// From the layout's markers "lihua1" and "lihua2", with the fanfare.
    void showFireworks();
    /// Hearts from the middle of the screen, with the jingle of a finished step.
    void showHearts();
    /// The same from all round the middle.
    void showManyHearts();

    /// A scene has one looping sound at a time, which ends with the scene at the latest. Starting it again does
    /// nothing.
    void startLoop(std::string_view sound);
    void stopLoop();
    bool isLooping() const { return loopSoundId != kNoSound; }

private:
    void arrangeBackdrop();

    Setup setup_;
};

} // namespace vortland
