#include "packaging/icon_writer/png.hpp"

#include <png.h>

#include <csetjmp>
#include <stdexcept>

namespace kadenzo {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void flush(png_structp /*png*/) {}

}  // namespace

// Only the header, the pixels and the end: no colour space chunk that a reader might act on, as
// the colours are plain 0xRRGGBB values.
std::vector<std::uint8_t> pngOf(const Image& image) {
    std::vector<std::uint8_t> bytes;
    std::vector<png_bytep> rows;
    rows.reserve(image.height);
    for (int y = 0; y < image.height; ++y) {
        // libpng takes rows as mutable pointers; it only reads them.
        rows.push_back(
            const_cast<png_bytep>(&image.rgba[static_cast<std::size_t>(y) * image.width * 4]));
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot start a PNG");
    }
    // libpng reports a failure, once it has printed it, by jumping back here.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write a PNG");
    }
    png_set_write_fn(png, &bytes, append, flush);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace kadenzo
