/*
 * Builds the services from what the platform provides and lets the program reach them through free
 * functions. Those all go through one global pointer, which is set once the services are built and
 * cleared after they are destroyed, so they may be called only in between. Drawing is separate
 * from stepping: it visits the current scene and advances nothing.
 */
#include "engine/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/assets/Fonts.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/motion/Scheduler.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"

namespace vortland {

struct Engine::Services {
    // The global pointer is not set yet while this runs, so no service may call the free functions
    // from its constructor.
    explicit Services(Platform& platform)
        : calendarTime(std::move(platform.calendarTime)), openUrl(std::move(platform.openUrl)),
          files(platform.package, platform.dataFolder), store(platform.dataFolder),
          audio(std::move(platform.soundOutput)), canvas(std::move(platform.renderDevice)),
          director(platform.windowPixels) {}

    std::function<std::int64_t()> calendarTime;
    std::function<void(const std::string&)> openUrl;
    Files files;
    Store store;
    Audio audio;
    Canvas canvas;
    Fonts fonts;
    Assets assets;
    Scheduler scheduler;
    Input input;
    Director director;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> singletons;
};

namespace {

Engine::Services* current = nullptr;

} // namespace

Engine::Engine(Platform platform) : services_(std::make_unique<Services>(platform)) {
    current = services_.get();
}

Engine::~Engine() {
    // The program's objects go first, while their destructors can still reach the services.
    director().clearStage();
    input() = {};
    scheduler() = {};
    Object::sweep();
    while (!current->singletons.empty()) {
        // Taken off the list before it is destroyed, so the list is whole if a destructor looks up
        // or even creates a singleton; the loop then removes that one too.
        std::shared_ptr<void> newest = std::move(current->singletons.back().second);
        current->singletons.pop_back();
        newest.reset();
        Object::sweep();
    }
    services_.reset();
    current = nullptr;
    // By now there are no services, so a destructor that runs in this last sweep must not ask for
    // one.
    Object::sweep();
}

void Engine::start() {
    services_->director.applySceneChanges();
}

void Engine::step() {
    if (!services_->director.areFramesStopped()) services_->director.step();
    // Sweeping comes before the commit, so what a destructor writes to the store is still saved in
    // this step. Both happen even while frames are stopped.
    Object::sweep();
    services_->store.commit();
}

void Engine::draw() {
    services_->canvas.drawFrame(director().view(), [] {
        if (Scene* scene = director().scene()) scene->visit(canvas(), {});
    });
}

void* detail::findSingleton(std::type_index type) {
    for (const auto& [kept, object] : current->singletons) {
        if (kept == type) return object.get();
    }
    return nullptr;
}

// The object is complete when it arrives here. If its constructor asked for another singleton,
// that one is already on the list, so it counts as older and is destroyed later.
void* detail::keepSingleton(std::type_index type, std::shared_ptr<void> object) {
    return current->singletons.emplace_back(type, std::move(object)).second.get();
}

std::int64_t calendarTime() {
    return current->calendarTime();
}

void openUrl(const std::string& address) {
    current->openUrl(address);
}

// clang-format off
Assets& assets() { return current->assets; }
Audio& audio() { return current->audio; }
Canvas& canvas() { return current->canvas; }
Director& director() { return current->director; }
Files& files() { return current->files; }
Fonts& fonts() { return current->fonts; }
Input& input() { return current->input; }
Scheduler& scheduler() { return current->scheduler; }
Store& store() { return current->store; }
// clang-format on

} // namespace vortland
