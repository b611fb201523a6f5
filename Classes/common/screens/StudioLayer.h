#pragma once

#include "Classes/common/DynObject.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Widget.h"
#include "engine/scene/Scene.h"

namespace vortland {

enum CLICK_BUTTON_ACTION { kClickActionNone, kClickActionJelly };

/// A layout file as a screen. It gives the layout's widgets their feedback and sound, and reports their releases.
/// A file that does not load leaves it empty, and every call then does nothing.
class StudioLayer : public Layer, public DynObject {
public:
    static constexpr const char* generalBtnSound = "sound/general/button_general.mp3";

    static StudioLayer* create(std::string path = {}) { return make<StudioLayer>(std::move(path)); }
    explicit StudioLayer(std::string path) : filePath_(std::move(path)) {}

    /// Replaces the layout with another, stretched to the screen.
    void initWithFile(std::string path);
    /// The same, but the layout keeps its own size and the layer takes it.
    void initWithFileNoLayout(std::string path);

    Node* rootNode() const { return rootNode_; }
    /// Null when there is none, or it is not a T.
    template <class T = Node>
    T* getNodeByName(std::string_view name) const {
        return rootNode_ ? dynamic_cast<T*>(rootNode_->find(name)) : nullptr;
    }
    /// Where the node's anchor is in the world; (0, 0) when there is none.
    Point getPosinWord(std::string_view name) const;
    /// Plays the sound that the layout gave to that node; kNoSound when there is none.
    SoundId playNodeSound(std::string_view name) const;
    /// `atEnd` runs once. When it is empty, an earlier one that has not yet run takes its place.
    void playAction(std::string_view name, std::function<void()> atEnd = {}, bool loop = false);

    /// While true, presses are ignored. It is so until the entry transition is over, and again when the exit begins.
    bool getIsChange() const { return isChange_; }
    void setIsChange(bool isChange) { isChange_ = isChange; }
    CLICK_BUTTON_ACTION getClickAction() const { return clickAction_; }
    void setClickAction(CLICK_BUTTON_ACTION action) { clickAction_ = action; }

    std::function<void(Widget*)> clickCallback;

protected:
    void init() override { initWithFile(filePath_); }
    void arrived() override;
    void leaving() override;
    /// Hears of a release before the sound and the callback.
    virtual void clickBtn(Widget*) {}

private:
    void load(std::string path, std::optional<Size> size);
    void registLisnter(const Widget::PressHandler& handler);
    void touchBtn(Widget* sender, Widget::Press press);

    std::string filePath_;
    Ref<Layout> rootNode_;
    std::function<void()> lastFrameCallback_;
    CLICK_BUTTON_ACTION clickAction_ = kClickActionJelly;
    bool isChange_ = true;
};

} // namespace vortland
