#pragma once

#include "Classes/common/screens/BaseStepLayer.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace vortland {

/// The ice-cream app on a portrait stage, played by touches on nodes of the running scene, which are told by name.
/// With VORTLAND_SHOTS set to a folder, every test draws, and shot() saves its pictures there.
class Parlour : public testing::Test {
protected:
    enum class Pixels { none, drawn };

    explicit Parlour(Pixels pixels = Pixels::none);
    /// On a stage of another kind, whose window must be kWindow.
    explicit Parlour(std::shared_ptr<Stage> other) : stage(*other), ownedStage_(std::move(other)) {}
    ~Parlour() override { BaseStepLayer::keyBack = nullptr; }

    /// The first node of that name. Without one the test is aborted.
    Node* node(std::string_view name) const;
    Point centreOf(std::string_view name) const { return Stage::centreOf(node(name)); }
    bool isShown(std::string_view name) const;

    void tap(std::string_view name) { stage.tap(centreOf(name)); }
    void drag(std::string_view name, Point to) { stage.drag(centreOf(name), to); }
    void drag(std::string_view name, std::string_view onto) { drag(name, centreOf(onto)); }
    /// Waits for the dialog to open, presses its button, and waits for it to go.
    void answerDialog(std::string_view button);

    // Each wait aborts the test if it is in vain.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double atMostSeconds = 40);
    void waitUntilShown(std::string_view name);
    /// Until a scene of that class has arrived.
    template <class T>
    T* waitForScene() {
        waitUntil(typeid(T).name(), [this] { return !director().isChangingScene() && stage.first<T>(); });
        return stage.first<T>();
    }
    /// The same by the name that the class is registered under.
    void waitForScene(std::string_view className);

    /// From the title card through home and the story of the house, to the request.
    void playToRequest();
    /// In the request: waits for the customers, and taps the one on that side ("left_bg" or "right_bg").
    void chooseCustomer(std::string_view place);

    void shot(const std::string& name);

    static constexpr Size kWindow{640, 960};
    Stage& stage;

private:
    std::shared_ptr<Stage> ownedStage_;
};

} // namespace vortland
