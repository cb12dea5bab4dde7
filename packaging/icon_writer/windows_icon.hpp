#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kadenzo {

// A Windows icon file's bytes with an image of the icon at each of these sizes, so that Windows
// need not scale the picture itself.
std::vector<std::uint8_t> windowsIcon(std::span<const int> sides);

}  // namespace kadenzo
