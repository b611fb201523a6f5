// The real engine with a simulated player and clock. It knows nothing of GoogleTest, so benchmarks use it too.
#pragma once

#include "Classes/Program.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SoundRecord.h"

namespace vortland {

struct StageSetup {
    /// Also the design size, until a launch sets another.
    Size window{1136, 640};
    /// Draws real pixels, off screen. Without it there is no GL at all, and whatever is read back is blank.
    bool drawing = false;
    /// A fresh folder when empty. Give two stages the same one to start again on the same store.
    std::filesystem::path dataFolder;
    /// Seeds the random generator, and is the calendar time in seconds at launch.
    long seed = 1;
};

class Stage {
public:
    /// Called for each logged problem that no expectProblem() accounted for. In tests it fails the test.
    static inline std::function<void(const std::string&)> onUnexpected;

    /// The search paths are those of the program; nothing is loaded yet.
    explicit Stage(const StageSetup& setup = {});
    Stage(const Stage&) = delete;
    ~Stage();

    /// Starts the program as the host does: its first scene is on stage, and has not yet run a frame.
    void launch(App app = App::game);
    /// Puts a scene on stage, or a new scene that holds the node, and runs a frame.
    template <class T>
    T* show(T* node) {
        showNode(node);
        return node;
    }

    void step(int frames = 1);
    void advance(double seconds);
    /// Steps until the condition holds; false when it still doesn't after that long.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, double atMostSeconds = 30);

    /// Points are in world coordinates. Each of these three runs one frame afterwards.
    void press(Point location, int finger = 0);
    void move(Point location, int finger = 0);
    void release(Point location, int finger = 0);
    void tap(Point location);
    void tap(const Node* node) { tap(centreOf(node)); }
    void drag(Point from, Point to, int moves = 10);
    void pressBack();
    void goToBackground();
    void comeToForeground();

    static Point centreOf(const Node* node) { return node->toWorld(node->size().centre()); }
    /// The nodes of that class in the running scene, in drawing order, parents first.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        forEachNode([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// Null when there is none.
    template <class T>
    T* first() const {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The first sprite that is shown with that frame or picture, or null.
    Node* spriteShowing(std::string_view frameName) const;
    bool showsText(std::string_view text) const;

    /// Called at the end of every frame, for whoever wants to draw or measure while another plays.
    std::function<void()> afterEachFrame;

    void draw() { engine_->draw(); }
    /// Needs StageSetup::drawing.
    Image screenshot();
    void saveScreenshot(const std::filesystem::path& png);

    SoundRecord& sounds() { return sounds_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    /// Every line logged so far, of any severity.
    const std::vector<std::string>& log() const { return log_; }
    /// One problem that holds this text must be logged, before or after this call.
    void expectProblem(std::string text) { expectedProblems_.push_back(std::move(text)); }

private:
    void showNode(Node* node);
    void forEachNode(const std::function<void(Node&)>& visit) const;
    void reportProblems();

    ScratchFolder scratch_;
    SoundRecord sounds_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> log_;
    std::vector<std::string> problems_;
    std::vector<std::string> expectedProblems_;
    Application* application_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

} // namespace vortland
