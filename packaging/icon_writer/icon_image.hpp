#pragma once

#include <cstdint>
#include <vector>

// The program's icon as an image of a given size, in 8-bit RGBA, for the icon files.

namespace kadenzo {

struct Image {
    int side;
    // side × side pixels row by row from the top, each red, green, blue, alpha.
    std::vector<std::uint8_t> rgba;
};

// The icon `side` pixels square on a transparent ground: below 32 pixels the form's drawing for
// that size; from 32 up each pixel the 32 x 32 icon's pixel under its centre, so that at whole
// multiples every icon pixel becomes a sharp square block. At the Windows icon's 40 and 48 some
// rows and columns show twice (every fourth of the icon at 40, every other one at 48); as these
// sizes are larger than the icon, every line and key of it stays there in full, only some a pixel
// wider, which a drawing of its own would not improve enough to be worth keeping two more.
Image iconImage(int side);

// The icon on an opaque ground of `background` (0xRRGGBB), `side` pixels square: the icon at the
// largest whole multiple of 32 that fits, in the middle.
Image iconOnGround(int side, std::uint32_t background);

}  // namespace kadenzo
