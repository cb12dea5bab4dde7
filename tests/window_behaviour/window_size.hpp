#pragma once

#include <string_view>

// The window's caption and the size of its client area, in pixels at 96 dots per inch: 9900 by
// 8055 twips at 15 twips a pixel. At another DPI or scale factor the size scales with it.

namespace kadenzo::testing {

inline constexpr std::string_view windowCaption = "Kadenzo";

struct PixelSize {
    int width;
    int height;
};

inline constexpr PixelSize clientSize{660, 537};

}  // namespace kadenzo::testing
