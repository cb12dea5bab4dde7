#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The program's icon as drawn by hand, apart from the pixels the code draws it from, for every test
// that checks an icon the build makes. A deliberate, independent copy of form/icon.hpp and
// form/small_icons.hpp: a change of the icon is made in both, so that a slip in either shows. A
// cyan pocket calculator with a black outline, a yellow display and light grey keys, at 32 x 32
// and in the drawings of its own that the Windows icon has below 32 pixels. One letter a pixel,
// rows from the top: '.' transparent, '#' black, '-' light grey, 'y' yellow, 'c' cyan.

namespace kadenzo::testing {

struct IconLetter {
    char letter;
    std::uint32_t rgb;  // 0xRRGGBB
};

// The colour key of the opaque letters.
inline constexpr std::array<IconLetter, 4> iconLetters{{
    {'#', 0x000000},
    {'-', 0xc0c0c0},
    {'y', 0xffff00},
    {'c', 0x00ffff},
}};

// The letter of an opaque colour; '?' for a colour the icon does not use.
constexpr char letterOf(std::uint32_t rgb) {
    for (const IconLetter& key : iconLetters) {
        if (key.rgb == rgb) {
            return key.letter;
        }
    }
    return '?';
}

// The colour of an opaque letter, 0xRRGGBB.
constexpr std::uint32_t rgbOf(char letter) {
    for (const IconLetter& key : iconLetters) {
        if (key.letter == letter) {
            return key.rgb;
        }
    }
    return 0;
}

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

inline constexpr std::array<std::string_view, 16> iconDrawing16{
    "..############..",
    "..#cccccccccc#..",
    "..#c########c#..",
    "..#c#yyyyyy#c#..",
    "..#c#yyyyyy#c#..",
    "..#c########c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..#cccccccccc#..",
    "..#c-#c-#c-#c#..",
    "..#c##c##c##c#..",
    "..############..",
};

inline constexpr std::array<std::string_view, 20> iconDrawing20{
    "...##############...",
    "...#cccccccccccc#...",
    "...#c##########c#...",
    "...#c#yyyyyyyy#c#...",
    "...#c#yyyyyyyy#c#...",
    "...#c##########c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...#c-#cc-#cc-#c#...",
    "...#c##cc##cc##c#...",
    "...#cccccccccccc#...",
    "...##############...",
};

inline constexpr std::array<std::string_view, 24> iconDrawing24{
    "....###############.....",
    "....#ccccccccccccc##....",
    "....#c###########c##....",
    "....#c#yyyyyyyyy#c##....",
    "....#c#yyyyyyyyy#c##....",
    "....#c###########c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....#c-#c-#c-#c-#c##....",
    "....#c##c##c##c##c##....",
    "....#ccccccccccccc##....",
    "....################....",
    ".....###############....",
};
// clang-format on

}  // namespace kadenzo::testing
