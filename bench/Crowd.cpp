/*
 * Times a crowd of animated sprites drawn through the scene graph against a like crowd drawn with
 * bare OpenGL ES. Both take the atlas, poses, homes and stroll from the same helpers and
 * constants, so the ratio of their frame times shows what the engine costs. Each round measures
 * the raw crowd first and destroys it before the Stage is set up, because RawCrowd needs the
 * context to itself. rawFrameTime also gives the battle benchmarks their yardstick.
 */
#include "bench/Crowd.h"

#include "bench/Allocations.h"
#include "engine/assets/Sheet.h"
#include "engine/core/Clock.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/Stage.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstddef>

namespace vortland {
namespace {

constexpr int kAtlasWidth = 1200;
constexpr int kAtlasHeight = 1048;
constexpr int kPoses = 22;
constexpr float kPoseTime = 0.04f;
constexpr Size kSprite{48, 48};
constexpr Rect kBackground{{-120, -180}, {1200, 1000}};
constexpr Point kStroll{90, 40};
constexpr int kFramesPerRound = 30;

/// The background, and below it a row of discs.
Image atlas() {
    Image image = Image::blank(kAtlasWidth, kAtlasHeight);
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            // Rows 0 to 999 are solid. Below them a disc of radius 22 sits in the middle of each
            // cell of 48 by 48, which leaves a clear rim of about 2 pixels round it.
            const bool solid = y < 1000 || std::hypot(x % 48 - 24, y - 1024) < 22;
            if (solid) image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128};
        }
    }
    return image;
}

Rect posePixels(int pose) {
    // Pose 3 starts at x = 144, in the row right under the background.
    return {{kSprite.width * static_cast<float>(pose), 1000}, kSprite};
}

Point homeOf(int sprite) {
    // Homes run from 24 to 843 across and 24 to 574 up. With the stroll of 90 and 40 and half a
    // sprite of 24, the furthest edges are at 957 and 638, still within the 960 by 640 that the
    // shader maps to the screen.
    return {static_cast<float>(24 + sprite * 137 % 820), static_cast<float>(24 + sprite * 89 % 551)};
}

Quad quadOf(const Rect& box, const Rect& pixels) {
    const auto corner = [&](float across, float up) {
        // Points count upwards but pixel rows count downwards, so the height is turned over: the
        // lower corners of the box take the bottom row of the pixels.
        const Point pixel = pixels.origin + pixels.size.at(across, 1 - up);
        return Vertex{box.origin + box.size.at(across, up), {pixel.x / kAtlasWidth, pixel.y / kAtlasHeight}};
    };
    // Anticlockwise from the lower left. The index list in RawCrowd relies on this order.
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

GLuint rawProgram() {
    const GLuint program = glCreateProgram();
    // The vertex shader maps 0 to 960 and 0 to 640 onto the range from -1 to 1, and the fragment
    // shader multiplies the texture by the vertex colour.
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER,
                    "attribute vec2 p; attribute vec2 t; attribute vec4 c; varying vec2 u; varying vec4 k;"
                    "void main() { gl_Position = vec4(p / vec2(480, 320) - 1.0, 0, 1); u = t; k = c; }"},
          {GL_FRAGMENT_SHADER, "precision highp float; uniform sampler2D s; varying vec2 u; varying vec4 k;"
                               "void main() { gl_FragColor = texture2D(s, u) * k; }"}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This just marks the shader. It lives on while it is attached, and goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

/// Draws the crowd with OpenGL ES alone, in one call. It needs a current context that no engine is using.
class RawCrowd final {
public:
    explicit RawCrowd(int sprites);
    // The destructor deletes the OpenGL objects, so a copy would delete the same ones again.
    RawCrowd(const RawCrowd&) = delete;
    ~RawCrowd();

    /// Returns when the frame is finished.
    void drawFrame();

private:
    // The background is at index 0 and the sprites follow, which is why there is one more quad
    // than sprites.
    std::vector<Quad> quads_;
    unsigned program_;
    unsigned texture_ = 0;
    std::array<unsigned, 2> buffers_{};
    int frame_ = 0;
};

RawCrowd::RawCrowd(int sprites) : quads_(sprites + 1), program_(rawProgram()) {
    glUseProgram(program_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture has no mipmaps and its sides are not powers of two. OpenGL ES 2 samples such a
    // texture as black unless the filter does without mipmaps and both directions clamp to the
    // edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasWidth, kAtlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas().pixels.data());

    std::vector<GLushort> indices;
    for (int quad = 0; quad <= sprites; ++quad) {
        // Two triangles for each quad, so quad 1 gives 4, 5, 6, 4, 6, 7. The indices have 16 bits,
        // which is enough for 16383 sprites and the background.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    // Stays bound for good: the attributes below take their data from the buffer bound at this
    // point, and drawFrame fills it without binding it again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
    const auto attribute = [this](const char* name, int components, GLenum type, std::size_t offset) {
        const GLuint location = glGetAttribLocation(program_, name);
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so the colour bytes 0 to 255 reach the shader as
        // 0 to 1.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                              std::bit_cast<void*>(offset));
    };
    attribute("p", 2, GL_FLOAT, offsetof(Vertex, position));
    attribute("t", 2, GL_FLOAT, offsetof(Vertex, texturePoint));
    attribute("c", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink));
    glViewport(0, 0, static_cast<int>(kBenchWindow.width), static_cast<int>(kBenchWindow.height));
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The background never moves, so it is set once and drawFrame leaves it alone.
    quads_[0] = quadOf(kBackground, {{}, kBackground.size});
}

RawCrowd::~RawCrowd() {
    glDeleteBuffers(2, buffers_.data());
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void RawCrowd::drawFrame() {
    const auto time = static_cast<float>(++frame_ * kFrameTime);
    // Goes from 0 to 1 and back in two seconds: 0.5 at half a second, 1 at one second, 0.5 again
    // at 1.5. That matches the pair of moveBy actions in showCrowd.
    const Point strolled = kStroll * (1 - std::abs(std::fmod(time, 2.0f) - 1));
    // After 0.9 seconds 22.5 poses have passed, which is cut to 22 and wraps round to pose 0.
    const Rect pose = posePixels(static_cast<int>(time / kPoseTime) % kPoses);
    for (int i = 1; i < std::ssize(quads_); ++i)
        quads_[i] = quadOf(Rect::around(homeOf(i - 1) + strolled, kSprite), pose);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(Quad)), quads_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads_.size()), GL_UNSIGNED_SHORT, nullptr);
    // Waits until everything is drawn, so the measured time covers the drawing and not just the
    // calls.
    glFinish();
}

// Builds the scene graph's version of the crowd: one node with the background first and then the
// sprites, all using frames of one texture and the same walk.
void showCrowd(Stage& stage, int sprites) {
    Texture* page = Texture::fromImage(atlas());
    const auto frameOf = [page](const Rect& pixels) { return SheetFrame{"", pixels, {}, pixels.size}.on(*page); };
    Animation::Frames poses;
    for (int pose = 0; pose < kPoses; ++pose) poses.emplace_back(frameOf(posePixels(pose)));
    Animation* walk = Animation::create(poses, kPoseTime);

    Node* root = Node::create();
    root->addAt(Sprite::fromFrame(frameOf({{}, kBackground.size})), kBackground.centre());
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = root->addAt(Sprite::create(), homeOf(i));
        sprite->run(forever(animate(walk)));
        // One second out and one back by the same amount, so a sprite returns to its home every
        // round and doesn't drift.
        sprite->run(forever(sequence(moveBy(1, kStroll), moveBy(1, -kStroll))));
    }
    stage.show(root);
}

/// Rounds through the scene graph alternate with raw ones, so that a busy machine slows both alike.
void crowd(benchmark::State& state) {
    const int sprites = static_cast<int>(state.range(0));
    std::vector<double> ratios;
    double raw = 0;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto round : state) {
        const double rawTime = rawFrameTime(sprites);
        Stage stage({.window = kBenchWindow, .drawing = true});
        showCrowd(stage, sprites);
        const auto frames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) stage.step(), stage.draw(), glFinish();
        };
        // A few frames go first, so that the work of starting up counts neither as time nor as
        // allocations.
        frames(3);
        const std::int64_t before = allocationsSoFar();
        const double time = secondsFor([&] { frames(kFramesPerRound); }) / kFramesPerRound;
        // The difference covers the timed frames of this thread, stepping and drawing included.
        allocations += allocationsSoFar() - before;
        state.SetIterationTime(time);
        // Compared with the raw time of the same round, so that a slow spell of the machine
        // largely cancels out.
        ratios.push_back(time / rawTime);
        raw += rawTime;
    }
    std::ranges::sort(ratios);
    state.counters["raw_ms"] = {raw * 1000, benchmark::Counter::kAvgIterations};
    // With 21 rounds this is index 10, the true middle. The median keeps a single disturbed round
    // from shifting the result.
    state.counters["median_ratio"] = ratios[ratios.size() / 2];
    // The total over all rounds, not a mean, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}

// UseManualTime reports the time set in the loop, which leaves out the raw crowd and the setting
// up.
BENCHMARK(crowd)->Arg(500)->Arg(2000)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

double rawFrameTime(int sprites) {
    // Comes before RawCrowd, whose constructor calls OpenGL at once and needs a current context.
    offscreenWindow(kBenchWindow);
    RawCrowd raw(sprites);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) raw.drawFrame();
    };
    frames(3);
    return secondsFor([&] { frames(kFramesPerRound); }) / kFramesPerRound;
}

} // namespace vortland
