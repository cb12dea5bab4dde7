/*
 * Turns the icon's pixels into a 32 x 32 ARGB image for the window icon.
 */
#include "qt/icons.hpp"

#include "form/icon.hpp"

namespace kadenzo {

QImage calculatorIconImage() {
    static constexpr IconPixels pixels = calculatorIcon();
    QImage image(iconSize, iconSize, QImage::Format_ARGB32);
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const IconColour colour = pixels[pixelIndex(x, y)];
            // Transparent pixels become 0; every other one is opaque, in rgbOf's colour.
            image.setPixel(x, y,
                           colour == IconColour::Transparent ? 0u : 0xff000000u | rgbOf(colour));
        }
    }
    return image;
}

}  // namespace kadenzo
