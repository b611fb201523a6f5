// Pictures that come from outside the package, or go there.
#pragma once

#include "engine/render/Image.h"

#include <string_view>

namespace vortland {

/// Decodes a JPEG or a PNG; safe on any bytes. One that is cut short or claims an absurd size is a fault, one larger
/// than a texture is scaled down, and a JPEG is turned upright as its camera noted.
Result<Image> decodePhoto(std::string_view bytes);
Result<Image> readPhoto(const std::filesystem::path& file);

/// What is transparent comes out white. Replaces the file only once the whole picture has been written.
Outcome writeJpeg(const Image& image, const std::filesystem::path& file);

} // namespace vortland
