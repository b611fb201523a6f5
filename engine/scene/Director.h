// The stack of scenes, and the passing of game time.
#pragma once

#include "engine/render/View.h"
#include "engine/scene/Scene.h"

namespace vortland {

class Director final {
public:
    explicit Director(Size windowPixels);

    View& view() { return view_; }

    /// The running scene, which during a transition is the Transition. Null before the first.
    Scene* scene() const { return running_; }
    /// Scene changes take effect between frames. Each of these takes a Transition as well as a plain scene.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// Popping the last scene quits.
    void popScene();
    void popToRootScene();
    /// True while a transition runs or a change waits for the end of the frame.
    bool isChangingScene() const;

    /// A node that is always on stage and never drawn, for timers and listeners that outlast scenes.
    Node& backstage() const { return *backstage_; }

    /// Stops actions and timers, except backstage and under a RunsInPause node. Drawing and touches go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Stops frames altogether, for the time in the background.
    void stopFrames() { framesStopped_ = true; }
    void startFrames() { framesStopped_ = false; }
    bool areFramesStopped() const { return framesStopped_; }

    /// Ends the program at the end of the frame, with everything saved.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// The monotonic clock: seconds of frames since launch, paused ones too.
    double now() const;

    /// The top nodes of everything on stage, front to back.
    std::vector<Node*> rootsOnStage() const;

private:
    friend class Engine;
    friend class Transition;

    void step();
    void finishTransition(Transition& transition);
    void applySceneChanges();
    Scene* windUp(Transition& transition);
    void takeOffStage(Scene& scene);
    void clearStage();

    View view_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Node> backstage_;
    std::int64_t frames_ = 0;
    bool paused_ = false;
    bool framesStopped_ = false;
    bool quitting_ = false;
};

Director& director();

/// The design size in points. All of it is visible, and its origin is (0, 0).
Size screenSize();

} // namespace vortland
