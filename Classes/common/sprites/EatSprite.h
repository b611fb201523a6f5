#pragma once

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// Food that is eaten by tapping: each tap leaves a bite-shaped hole with a darker rim. The node is as large as the
/// screen, and only the food within that box counts when it measures how much has gone.
class EatSprite final : public Node {
public:
    static EatSprite* create() { return make<EatSprite>(); }

    void addSprite(Sprite* food);
    /// Puts a darkened copy under each picture, to show in the rims of the bites.
    void CloneSprite();
    /// The same with a picture of the caller's own.
    void addDownSprite(Sprite* sprite);
    /// Makes the food whole again, and forgets the measurements.
    void reset();

    /// Whether it can be bitten, and is measured.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }
    /// Whether it measures at all. Set it before the node comes on stage, or before reset().
    bool getCheckEnable() const { return checkEnable_; }
    void setCheckEnable(bool enable) { checkEnable_ = enable; }

    /// The number of pixels that are neither nearly clear nor pure black.
    static unsigned calcute(const Image& image);

    std::string eatPic = "eat.png";
    std::string particleFile = "biting.plist";
    std::string eatSound = "eat.mp3";
    /// Every two seconds: the share, from 0 to 1, that has gone since the first measurement.
    std::function<void(float)> percentCallback;
    /// A finger has landed on the food, at that point of the world.
    std::function<void(Point)> biteCallback;

private:
    void init() override;
    void arrived() override { startMeasuring(); }
    void startMeasuring();
    bool touchFood(Point world);
    void bite(Point world);
    void checkEatStatus();

    bool enable_ = true;
    bool checkEnable_ = true;
    /// The bites: the stencils of the food and of its darkened copy.
    Ref<Node> maskLayer_ = Node::create();
    Ref<Node> downMaskLayer_ = Node::create();
    Ref<ClipNode> clipNode_;
    Ref<ClipNode> downClipNode_;
    std::vector<Ref<Sprite>> sprites_;
    /// 0 until the first measurement.
    unsigned fullCount_ = 0;
    Timer measuring_;
};

} // namespace vortland
