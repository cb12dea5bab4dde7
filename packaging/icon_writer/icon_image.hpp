#pragma once

#include <cstdint>
#include <vector>

// The program's icon as an image of a given size, in 8-bit RGBA, for the icon files.

namespace kadenzo {

struct Image {
    int width;
    int height;
    // width × height pixels row by row from the top, each red, green, blue, alpha.
    std::vector<std::uint8_t> rgba;
};

// The icon `side` pixels square on a transparent ground: below 32 pixels the form's drawing for
// that size; from 32 up each pixel the 32 x 32 icon's pixel under its centre, so that at whole
// multiples every icon pixel becomes a sharp square block. At the Windows icon's 40 and 48 some
// rows and columns show twice (every fourth of the icon at 40, every other one at 48); as these
// sizes are larger than the icon, every line and key of it stays there in full, only some a pixel
// wider, which a drawing of its own would not improve enough to be worth keeping two more.
Image iconImage(int side);

// Where the icon stands on a ground: `scale` times its 32 x 32 pixels, so that each stays a sharp
// square block, with its top-left corner at (left, top).
struct IconPlace {
    int scale;
    int left;
    int top;
};

// The largest whole multiple of the icon that fits a square of `side` pixels, in the middle.
IconPlace centredIn(int side);

// The icon at `place` on an opaque ground of `background` (0xRRGGBB), width × height pixels.
Image iconOnGround(int width, int height, std::uint32_t background, IconPlace place);

}  // namespace kadenzo
