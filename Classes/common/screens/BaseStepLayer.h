// Screens: a layout file as a layer, the step and home screens on top of that, dialogs, the photo panel, the back-key
// chain and the developer's list of scenes.
#pragma once

#include "Classes/common/screens/StudioLayer.h"
#include "Classes/common/systemfunction/QZSystemFunction.h"

namespace vortland {

/// The base of every screen of an app. A subclass's init() calls this one's, and then makes and adds `studioLayer`.
/// Overrides of entered() and arrived() must call these too.
class BaseStepLayer : public Layer, public DynObject {
public:
    using ClickHandler = std::function<void(Widget*)>;

    /// Gives every button of that name, on any screen, to the handler in place of the screen's touchEnd.
    static void insertBtnClick(const std::string& name, ClickHandler handler);
    /// Answers the back key for every screen that has no answer of its own; true when it took the press.
    static inline std::function<bool()> keyBack;

    ~BaseStepLayer() override;

protected:
    void init() override;
    void entered() override;
    void arrived() override;

    /// A widget of the layout has been released.
    virtual void touchEnd(Widget*) {}
    virtual bool onBack() { return keyBack && keyBack(); }
    /// Puts the hint finger away.
    void stopPrompt();
    /// On a large screen, lays the picture whose name has that suffix over the node, if there is one.
    void changeHDPic(std::string_view nodeName, std::string_view suffix);

    Weak<StudioLayer> studioLayer;
    Weak<Node> finger;
    QZSystemFunction systemFunction;
    /// Stopped when the screen is destroyed.
    SoundId loopSoundId = kNoSound;
    /// The buttons that fly in from the sides.
    std::vector<std::string> sideBtns{"btn_home", "btn_more"};

private:
    void dispatchClick(Widget* widget);
    void flyInSideButtons();
    void promptNext();
};

} // namespace vortland
