#pragma once

#include "engine/core/Geometry.h"

namespace vortland {

/// Fits the design size into the window, centred, with bars where the shapes differ.
class View final {
public:
    explicit View(Size windowPixels) : window_(windowPixels), design_(windowPixels) {}

    Size designSize() const { return design_; }
    void setDesignSize(Size size) { design_ = size; }
    /// Fixes the height; the width follows the shape that the window has now.
    void setDesignHeight(float height) { design_ = {height * window_.width / window_.height, height}; }

    Size windowPixels() const { return window_; }
    void setWindowPixels(Size pixels) { window_ = pixels; }

    float pixelsPerPoint() const;
    /// The part of the window that is drawn in, in whole pixels.
    Rect viewport() const;
    /// `pixel` is measured from the window's top-left corner.
    Point toWorld(Point pixel) const;

private:
    Size window_;
    Size design_;
};

} // namespace vortland
