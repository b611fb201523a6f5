// Our small 2D engine. One Engine exists at a time; while it does, director(), input(), assets(), audio(), store(),
// files(), fonts() and canvas() reach its services. Everything runs on one thread.
#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/render/RenderDevice.h"

#include <functional>
#include <typeindex>

namespace vortland {

/// What the machine provides. The defaults draw nothing, stay silent and tell no time.
struct Platform {
    std::filesystem::path package;
    std::filesystem::path dataFolder;
    Size windowPixels{1136, 640};
    std::unique_ptr<RenderDevice> renderDevice = makeNullDevice();
    std::unique_ptr<SoundOutput> soundOutput = std::make_unique<SoundOutput>();
    /// Milliseconds since the epoch.
    std::function<std::int64_t()> calendarTime = [] { return 0; };
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};
};

class Engine final {
public:
    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Puts the first scene on stage without running it, so that it can be drawn before it starts to load.
    void start();
    /// Advances the game by one frame, saves what it wrote, and destroys what it let go of.
    void step();
    void draw();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// Milliseconds since the epoch.
std::int64_t calendarTime();
void openUrl(const std::string& address);

namespace detail {

void* findSingleton(std::type_index type);
void* keepSingleton(std::type_index type, std::shared_ptr<void> object);

} // namespace detail

/// The program's one T: made on first use and kept for as long as the engine, so that every test starts afresh.
template <class T>
T& singleton() {
    void* object = detail::findSingleton(typeid(T));
    return *static_cast<T*>(object ? object : detail::keepSingleton(typeid(T), std::make_shared<T>()));
}

} // namespace vortland
