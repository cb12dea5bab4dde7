#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

// Whether a picture of a window holds only a set of colours and the blends of two of them, as
// antialiased text leaves on its ground: for every test of a window that must take all its
// colours from the desktop.

namespace kadenzo::testing {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// Whether `pixel` lies on the line from `a` to `b`, within the rounding of a blend.
inline bool isBlend(Rgb pixel, Rgb a, Rgb b) {
    const auto channel = [](Rgb colour, int shift) { return double((colour >> shift) & 0xff); };
    double along = 0;
    double length = 0;
    for (const int shift : {16, 8, 0}) {
        const double d = channel(b, shift) - channel(a, shift);
        along += (channel(pixel, shift) - channel(a, shift)) * d;
        length += d * d;
    }
    const double t = length == 0 ? 0 : std::clamp(along / length, 0.0, 1.0);
    return std::ranges::all_of(std::initializer_list<int>{16, 8, 0}, [&](int shift) {
        const double d = channel(b, shift) - channel(a, shift);
        return std::abs(channel(pixel, shift) - channel(a, shift) - t * d) <= 2.5;
    });
}

// Whether `pixel` is one of `colours` or a blend of two of them.
inline bool isColourOrBlendOf(Rgb pixel, std::span<const Rgb> colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i; j < colours.size(); ++j) {
            if (isBlend(pixel, colours[i], colours[j])) {
                return true;
            }
        }
    }
    return false;
}

struct ForeignColour {
    Rgb rgb;
    int count;
    int x;  // where it first occurs
    int y;
};

// The colours of `pixels`, rows of `width` pixels whose top byte is not a colour, that are neither
// one of `colours` nor a blend of two, with how often each occurs, the most frequent first.
inline std::vector<ForeignColour> foreignColours(std::span<const std::uint32_t> pixels, int width,
                                                 std::span<const Rgb> colours) {
    std::map<Rgb, ForeignColour> seen;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgb rgb = pixels[i] & 0xffffff;
        const auto [at, first] = seen.try_emplace(
            rgb, ForeignColour{rgb, 0, static_cast<int>(i % width), static_cast<int>(i / width)});
        ++at->second.count;
    }
    std::vector<ForeignColour> foreign;
    for (const auto& [rgb, colour] : seen) {
        if (!isColourOrBlendOf(rgb, colours)) {
            foreign.push_back(colour);
        }
    }
    std::ranges::sort(foreign, std::greater<>(), &ForeignColour::count);
    return foreign;
}

// The most frequent of them as "#rrggbb × count from (x, y), ...", so that a failure shows where
// to look; empty if there are none.
inline std::string describe(const std::vector<ForeignColour>& foreign) {
    std::string text;
    for (std::size_t i = 0; i < foreign.size() && i < 8; ++i) {
        char one[64];
        std::snprintf(one, sizeof one, "%s#%06x × %d from (%d, %d)", i == 0 ? "" : ", ",
                      static_cast<unsigned>(foreign[i].rgb), foreign[i].count, foreign[i].x,
                      foreign[i].y);
        text += one;
    }
    return text;
}

inline int countOf(std::span<const std::uint32_t> pixels, Rgb colour) {
    return static_cast<int>(std::ranges::count_if(
        pixels, [colour](std::uint32_t p) { return (p & 0xffffff) == colour; }));
}

}  // namespace kadenzo::testing
