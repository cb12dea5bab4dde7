#pragma once

#include <cstdint>
#include <vector>

#include "packaging/icon_writer/icon_image.hpp"

namespace kadenzo {

// The image as a PNG file's bytes (8-bit RGBA, written by libpng).
std::vector<std::uint8_t> pngOf(const Image& image);

}  // namespace kadenzo
