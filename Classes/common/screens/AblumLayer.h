#pragma once

#include "Classes/common/screens/BaseStepLayer.h"
#include "engine/scene/RenderTexture.h"

namespace vortland {

/// The photo panel: shows a snapshot, and saves it to the album or attaches it to a mail. It switches input on when it
/// has come in, whoever switched it off.
class AblumLayer final : public BaseStepLayer {
public:
    /// The subject of the mail, and the name of the album's folder. The app sets it at start-up.
    static inline std::string mailTitle;
    static inline std::string mailcontent = "I just made a delicious Food at this SUPER FUNNN app!!! Download it for "
                                            "FREE now! See if you can make a better one!";

    static AblumLayer* create() { return make<AblumLayer>(); }

    /// A picture whose shape the snapshot is cut to. Set it before setRender.
    void setMaskPath(std::string path) { maskPath_ = std::move(path); }
    void setRender(RenderTexture* snapshot);

private:
    enum Request { kSaveRequest = 1, kShareRequest = 2 };

    void init() override;
    void arrived() override;
    void leaving() override;
    void touchEnd(Widget* widget) override;

    void holdInput(bool held);
    void askPermission(Request request);
    void onPermission(int requestCode, bool granted);
    void save();
    void share();

    std::string maskPath_;
    Image image_;
    bool holdsInput_ = false;
};

} // namespace vortland
