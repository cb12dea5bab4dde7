#pragma once

#include <array>
#include <string_view>

// The program's 32 x 32 icon as drawn by hand, apart from the pixels the code draws it from, for
// every test that checks an icon the build makes: a cyan pocket calculator with a black outline, a
// yellow display and light grey keys. One letter a pixel, rows from the top: '.' transparent,
// '#' black, '-' light grey, 'y' yellow, 'c' cyan.

namespace kadenzo::testing {

// clang-format off
inline constexpr std::array<std::string_view, 32> iconDrawing{
    ".....#####################......",
    ".....#ccccccccccccccccccc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cc###############cc##.....",
    ".....#cc###############cc##.....",
    ".....#cc##yyyyyyyyyyyy#cc##.....",
    ".....#cc##yyyyyyyyyyyy#cc##.....",
    ".....#cc###############cc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#cc#-#c#-#c#-#c#-#cc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#cc#-#c#-#c#-#c#-#cc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#cc#-#c#-#c#-#c#-#cc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cc###c###c###c###cc##.....",
    ".....#cc#-#c#-#c#-#c#-#cc##.....",
    ".....#cc###c###c###c#-#cc##.....",
    ".....#cccccccccccccc#-#cc##.....",
    ".....#cc#######c###c#-#cc##.....",
    ".....#cc#-----#c#-#c#-#cc##.....",
    ".....#cc#######c###c###cc##.....",
    ".....#ccccccccccccccccccc##.....",
    ".....#cccccccccccccccccc###.....",
    ".....######################.....",
    "......####################......",
};
// clang-format on

}  // namespace kadenzo::testing
