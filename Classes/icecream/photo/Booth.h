#pragma once

#include "Classes/common/screens/BaseStepLayer.h"
#include "Classes/icecream/LayoutNodes.h"
#include "engine/scene/ClipNode.h"

namespace vortland {

constexpr ClipStyle kInsideMask{.alphaThreshold = 0.01f};

/// What the two screens of the photo booth share. They take turns in one scene, pushed over the group photo.
class Booth : public WithLayout<BaseStepLayer> {
protected:
    /// Loads the layout, and lays a clip behind it whose mask lies in the layout's frame.
    void build(const char* layout, const char* mask, ClipStyle style);
    /// The frame round the picture.
    Node* frame() const { return node("take_photo_bg_1"); }
    /// The layout's own stays hidden, since the clip has to lie between it and the frame.
    Sprite* copyOfBackground() const;

    /// Gives the scene to the other screen; this one is then off stage.
    void handOverTo(Booth* other);
    /// Back to the group photo.
    virtual void close();

    ClipNode* clipNode_ = nullptr;

private:
    bool onBack() override;
};

} // namespace vortland
