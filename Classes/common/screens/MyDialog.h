#pragma once

#include "Classes/common/screens/StudioLayer.h"

namespace vortland {

/// A modal message with one button or two. Set `callback`, and add it to the running scene.
class MyDialog final : public StudioLayer {
public:
    static constexpr const char* oneBtnPath = "popLayer/pop_ok.csb";
    static constexpr const char* twoBtnPath = "popLayer/pop_yesno.csb";
    static constexpr const char* yesName = "btn_yes";
    static constexpr const char* noName = "btn_no";
    static constexpr const char* okName = "btn_ok";
    static constexpr const char* closeName = "btn_close";
    static constexpr const char* lableName = "pop_Text";
    static constexpr const char* bgName = "popup_bg";

    /// The results. The back key refuses.
    static constexpr int kUndecided = -1;
    static constexpr int kConfirmed = 0;
    static constexpr int kRefused = 1;

    static MyDialog* create(std::string text, std::string layoutPath) {
        return make<MyDialog>(std::move(text), std::move(layoutPath));
    }
    MyDialog(std::string text, std::string layoutPath) : StudioLayer(std::move(layoutPath)), text_(std::move(text)) {}

    /// Adds a two-button dialog to the running scene, and calls `confirmed` if the answer is yes.
    static MyDialog* ask(std::string question, std::function<void()> confirmed);
    /// Adds a one-button dialog to the running scene.
    static MyDialog* tell(std::string message);

    /// Runs once, after the dialog has left the scene.
    std::function<void(MyDialog*, int result)> callback;
    /// The box behind the text, for a caller that wants to add to it. Null when the layout has none.
    Weak<Node> bgWidget;

private:
    void init() override;
    void arrived() override;
    void clickBtn(Widget* widget) override;
    bool onBack();
    void show();
    void dismiss();

    std::string text_;
    int result_ = kUndecided;
};

} // namespace vortland
