#pragma once

#include <cstdint>
#include <vector>

#include "packaging/icon_writer/icon_image.hpp"

namespace kadenzo {

// The image as a 24-bit Windows bitmap file's bytes, the format the installer's pictures take.
// Only for opaque images: a bitmap of 24 bits has no alpha.
std::vector<std::uint8_t> bmpOf(const Image& image);

}  // namespace kadenzo
