/*
 * Carries out drawing with OpenGL ES 2: one program paints, another writes masks into the stencil
 * buffer. aimAt picks the framebuffer and works out the mapping from world to screen, which both
 * programs then use. For a clip, beginMask opens one stencil bit for writing, the mask is drawn,
 * and clipTo goes back to painting where all the required bits are set. setQuads fills the vertex
 * buffer that later drawQuads calls take their ranges from, so it has to come first.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace vortland {
namespace {

// These numbers tie the vertex layout to the shader inputs, so both programs can share one setup.
enum Attribute : GLuint { kPosition, kTexturePoint, kInk };

// Position needs only a scale and a shift, since quads arrive in world space already transformed.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 ink;
uniform vec4 scaleAndShift;
varying vec2 point;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * scaleAndShift.xy + scaleAndShift.zw, 0.0, 1.0);
    point = texturePoint;
    tint = ink;
})";

// Picture and tint are both premultiplied, so one product is right for colour and alpha alike.
constexpr const char* kPaintShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 point;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, point) * tint; })";

// A shader that can discard is slower on every pixel, so only masks use one.
constexpr const char* kMaskShader = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
varying vec2 point;
varying vec4 tint;
void main() {
    if (texture2D(picture, point).a * tint.a <= threshold) discard;
    gl_FragColor = vec4(0.0);
})";

class Program final {
public:
    explicit Program(const char* fragmentShader) {
        attach(GL_VERTEX_SHADER, kVertexShader);
        attach(GL_FRAGMENT_SHADER, fragmentShader);
        // Attribute bindings take effect only at linking, so they must come before it.
        glBindAttribLocation(id_, kPosition, "position");
        glBindAttribLocation(id_, kTexturePoint, "texturePoint");
        glBindAttribLocation(id_, kInk, "ink");
        glLinkProgram(id_);
        GLint linked = GL_FALSE;
        glGetProgramiv(id_, GL_LINK_STATUS, &linked);
        // A failed link is logged and the engine goes on running.
        if (!linked) logProblem("the graphics driver refused a shader; nothing will be drawn");
        scaleAndShift_ = glGetUniformLocation(id_, "scaleAndShift");
        // The paint shader has no threshold, so this is -1 there, and GL ignores values set at -1.
        threshold_ = glGetUniformLocation(id_, "threshold");
    }
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void use(const std::array<float, 4>& scaleAndShift, float threshold = 0) const {
        // Uniforms are set on the program in use, so this comes first.
        glUseProgram(id_);
        glUniform4fv(scaleAndShift_, 1, scaleAndShift.data());
        glUniform1f(threshold_, threshold);
    }

private:
    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(id_, shader);
        // The shader is only marked here; GL frees it when the program it is attached to goes.
        glDeleteShader(shader);
    }

    GLuint id_ = glCreateProgram();
    GLint scaleAndShift_;
    GLint threshold_;
};

class GlTexture final : public DeviceTexture {
public:
    explicit GlTexture(const Image& image) : width_(image.width), height_(image.height) {
        glGenTextures(1, &id_);
        bind();
        // The default filter wants mipmaps, and without them the texture would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // OpenGL ES 2 demands clamping for sizes that are not powers of two. It also keeps
        // opposite edges from bleeding into each other.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Without pixels, GL reserves the storage but leaves its content undefined, so such a
        // texture has to be cleared or drawn before use.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.empty() ? nullptr : image.pixels.data());
    }
    GlTexture(const GlTexture&) = delete;
    ~GlTexture() override {
        // GL skips the name 0, so this also suits a texture that was never a target.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(1, &id_);
    }

    void bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

    void bindAsTarget() {
        // Framebuffer and stencil are made on the first use as a target, so ordinary pictures do
        // not pay for them.
        if (framebuffer_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // Each target has its own stencil of the same size, so masks made while drawing into a
        // texture leave those of the window alone.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }

private:
    int width_;
    int height_;
    GLuint id_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

const void* bufferOffset(std::size_t bytes) {
    // While a buffer is bound, GL reads this pointer argument as a count of bytes into it.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

class GlDevice final : public RenderDevice {
public:
    GlDevice() {
        std::vector<GLushort> indices;
        indices.reserve(kMostQuadsAtOnce * kQuadIndices.size());
        for (std::size_t quad = 0; quad < kMostQuadsAtOnce; ++quad) {
            // Quad 1 gets 4, 5, 6, 4, 6, 7. The indices have 16 bits, so kMostQuadsAtOnce must not
            // exceed 16384.
            for (const int corner : kQuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        glGenBuffers(2, buffers_.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                     GL_STATIC_DRAW);
        // The attribute pointers below remember the buffer bound at this moment, and setQuads
        // relies on it staying bound.
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
        describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, texturePoint));
        describe(kInk, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, ink));
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        // The source colour already contains its alpha, so it is added whole and only the
        // background is scaled down.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    GlDevice(const GlDevice&) = delete;
    ~GlDevice() override { glDeleteBuffers(2, buffers_.data()); }

private:
    static constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

    static void describe(Attribute attribute, int components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Anything but a float is normalised, so an ink byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
    }

    std::unique_ptr<DeviceTexture> createTexture(const Image& premultiplied) override {
        return std::make_unique<GlTexture>(premultiplied);
    }

    void aimAt(DeviceTexture* target, const Rect& viewport, const Rect& area) override {
        // Remembered because clearing and reading also differ between window and texture.
        onWindow_ = !target;
        if (target) {
            static_cast<GlTexture*>(target)->bindAsTarget();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glViewport(static_cast<GLint>(viewport.left()), static_cast<GLint>(viewport.bottom()),
                   static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
        // A texture is drawn upside down, so that its first row is its top, as in a picture.
        const Point scale{2 / area.size.width, (onWindow_ ? 2.0f : -2.0f) / area.size.height};
        // The shift moves the centre of the area to 0. For x from 0 to 480 the scale is 2 / 480
        // and the shift -1, so 480 lands on 1.
        scaleAndShift_ = {scale.x, scale.y, -area.centre().x * scale.x, -area.centre().y * scale.y};
        paint_.use(scaleAndShift_);
    }

    void clear(Colour colour) override {
        const auto unit = [](std::uint8_t value) { return static_cast<float>(value) / 255; };
        // A desktop would show through a window with transparent pixels.
        glClearColor(unit(colour.red), unit(colour.green), unit(colour.blue), onWindow_ ? 1 : unit(colour.alpha));
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void beginMask(int depth, ClipStyle style) override {
        const GLint bit = 1 << depth;
        glEnable(GL_STENCIL_TEST);
        // Limits both the clear and the writes below to this level's bit, so the outer masks
        // survive.
        glStencilMask(bit);
        // A normal mask starts from 0 and sets the bit where it draws; an inverted one starts with
        // the bit set and takes it away.
        glClearStencil(style.inverted ? bit : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, style.inverted ? 0 : bit, bit);
        // Fragments that the mask shader discards never get here, so they leave the stencil as it
        // was.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        mask_.use(scaleAndShift_, style.alphaThreshold);
    }

    void clipTo(int masks) override {
        // Ends the use of the mask program, even when no clip remains.
        paint_.use(scaleAndShift_);
        if (masks == 0) return glDisable(GL_STENCIL_TEST);
        // Two masks give binary 11: a pixel is painted only where both bits are set, so a mask
        // drawn beyond its outer clip does not widen it.
        const GLint bits = (1 << masks) - 1;
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, bits, bits);
        // Painting must leave the masks untouched, since more content may follow under them.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }

    void setQuads(std::span<const Quad> quads) override {
        // Giving the buffer new storage each time spares the driver from waiting for draws that
        // still read the old content.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    }

    void drawQuads(DeviceTexture& texture, std::size_t first, std::size_t count) override {
        static_cast<GlTexture&>(texture).bind();
        // Counts are in indices but the offset is in bytes: starting at quad 10 means 10 * 6 * 2 =
        // 120.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kQuadIndices.size()), GL_UNSIGNED_SHORT,
                       bufferOffset(first * kQuadIndices.size() * sizeof(GLushort)));
    }

    Image read(int width, int height) override {
        Image image = Image::blank(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // GL delivers the bottom row first, so a window image is flipped. Textures were drawn
        // upside down and already come out top first. In an odd height the middle row stays put.
        for (int y = 0; onWindow_ && y < height / 2; ++y) {
            std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
        }
        return image;
    }

    // The programs are built before the constructor's body runs, so a GL context must already be
    // current when the device is made.
    Program paint_{kPaintShader};
    Program mask_{kMaskShader};
    std::array<GLuint, 2> buffers_{};
    std::array<float, 4> scaleAndShift_{};
    bool onWindow_ = true;
};

} // namespace

std::unique_ptr<RenderDevice> makeGlDevice() {
    return std::make_unique<GlDevice>();
}

} // namespace vortland
