// The installer's pictures as the icon writer wrote them, read back by a bitmap reader of their
// own: 24-bit Windows bitmaps of the sizes the installer's pages have at 96 dots per inch, white,
// with the icon drawn by hand at a whole multiple of its pixels where the pages leave room for it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/icon_drawing.hpp"

namespace {

using kadenzo::testing::iconDrawing;

std::filesystem::path folder;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB row by row from the top
};

std::uint32_t little(const std::vector<std::uint8_t>& bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = value << 8 | bytes.at(at + i);
    }
    return value;
}

// Only what NSIS loads: an uncompressed 24-bit bitmap, rows from the bottom up, each padded to a
// whole 4 bytes. Any other kind fails the test.
Bitmap readBitmap(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GE(bytes.size(), 54U) << path;
    if (bytes.size() < 54) {
        return {};
    }
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(little(bytes, 2, 4), bytes.size()) << "the file's size";
    const std::uint32_t offset = little(bytes, 10, 4);
    EXPECT_EQ(little(bytes, 14, 4), 40U) << "a BITMAPINFOHEADER";
    Bitmap bitmap;
    bitmap.width = static_cast<int>(little(bytes, 18, 4));
    bitmap.height = static_cast<int>(little(bytes, 22, 4));
    EXPECT_GT(bitmap.height, 0) << "bottom-up rows";
    EXPECT_EQ(little(bytes, 26, 2), 1U) << "planes";
    EXPECT_EQ(little(bytes, 28, 2), 24U) << "bits a pixel";
    EXPECT_EQ(little(bytes, 30, 4), 0U) << "no compression";
    const std::size_t stride = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes.size(), offset + stride * bitmap.height) << "the pixels end the file";
    if (::testing::Test::HasFailure()) {
        return {};
    }
    for (int y = 0; y < bitmap.height; ++y) {
        const std::size_t row = offset + stride * (bitmap.height - 1 - y);
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.rgb.push_back(little(bytes, row + 3 * static_cast<std::size_t>(x), 3));
        }
    }
    return bitmap;
}

struct Picture {
    const char* file;
    int width;
    int height;
    // The icon's size as a multiple of 32 and its top-left corner.
    int scale;
    int left;
    int top;
};

// Beside the welcome and finish pages' text, 164 x 314: four times 32 is the largest multiple
// with a margin, 18 = (164 - 128) / 2 on either side and above. In the header: once, 12 pixels
// from the top, as it stood when the header was 57 high (57 - 32 = 25 leaves 12 above and 13
// below), and from the right edge of the header's 150, so 150 - 12 - 32 = 106 from the left; the
// picture ends below it, at 12 + 32 = 44.
constexpr Picture pictures[] = {
    {"welcome.bmp", 164, 314, 4, 18, 18},
    {"header.bmp", 150, 44, 1, 106, 12},
};

// A failure names the file, not the row's bytes.
void PrintTo(const Picture& picture, std::ostream* out) {
    *out << picture.file;
}

constexpr std::uint32_t white = 0xffffff;

class InstallerPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(InstallerPictures, showTheIconAtItsPlaceOnWhite) {
    const Picture& picture = GetParam();
    const Bitmap bitmap = readBitmap(folder / picture.file);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(bitmap.width, picture.width);
    ASSERT_EQ(bitmap.height, picture.height);

    // Every pixel, so that a stray one anywhere shows; the first that differs is named.
    const int side = 32 * picture.scale;
    int differences = 0;
    std::string first;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int iconX = x - picture.left;
            const int iconY = y - picture.top;
            const bool onIcon = iconX >= 0 && iconX < side && iconY >= 0 && iconY < side;
            const char letter =
                onIcon ? iconDrawing[iconY / picture.scale][iconX / picture.scale] : '.';
            const std::uint32_t expected = letter == '.' ? white : kadenzo::testing::rgbOf(letter);
            const std::uint32_t found = bitmap.rgb[static_cast<std::size_t>(y) * bitmap.width + x];
            if (found != expected && differences++ == 0) {
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        std::to_string(found) + ", not " + std::to_string(expected);
            }
        }
    }
    EXPECT_EQ(differences, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(Pictures, InstallerPictures, ::testing::ValuesIn(pictures),
                         [](const auto& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

}  // namespace

// The folder the icon writer wrote the pictures into.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: installer_pictures_test <folder>\n", stderr);
        return 2;
    }
    folder = argv[1];
    return RUN_ALL_TESTS();
}
