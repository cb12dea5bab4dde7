// Writes the program's icon files from the form's icon, each at the sizes its platform asks for:
//
//   kadenzo_icon_files desktop <folder>   the icon theme's PNGs, hicolor/<n>x<n>/apps/<id>.png
//   kadenzo_icon_files windows <folder>   kadenzo.ico, an image for every size Windows asks for
//   kadenzo_icon_files web <folder>       the web app's icon-<n>.png and apple-touch-icon.png
//   kadenzo_icon_files installer <folder> the installer's welcome.bmp and header.bmp
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form/window.hpp"
#include "packaging/icon_writer/bmp.hpp"
#include "packaging/icon_writer/icon_image.hpp"
#include "packaging/icon_writer/png.hpp"
#include "packaging/icon_writer/windows_icon.hpp"
#include "program/program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kadenzo;

// The sizes of every icon file, in pixels.
constexpr std::array desktopSides{32, 64, 96, 128, 256};
constexpr std::array windowsSides{16, 20, 24, 32, 40, 48, 64, 256};
constexpr std::array webSides{192, 512};
// The home screen of an iPhone fills transparent pixels black: its icon is opaque, in the page's
// own colour.
constexpr int touchIconSide = 180;

// The installer's pictures at their fields' sizes at 96 dots per inch, shown pixel for pixel:
// beside the welcome and finish pages' text (164 x 314) the icon four times, centred across the
// column and as far below its top; in the other pages' header, on its right, the icon once, as far
// from the right edge as from the top, where the program's icon stood before. The header's picture
// stops below the icon, short of the field's 57: a picture control takes its picture's size, and a
// full one would cover the header's bottom line under a smaller dialog font. White, as the
// installer paints those pages and the header, so that only the icon shows.
struct InstallerPicture {
    std::string_view file;
    int width;
    int height;
    IconPlace place;
};
constexpr std::uint32_t installerBackground = 0xffffff;
constexpr std::array installerPictures{
    InstallerPicture{"welcome.bmp", 164, 314, {4, 18, 18}},
    InstallerPicture{"header.bmp", 150, 44, {1, 106, 12}},
};

void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeDesktop(const fs::path& folder) {
    for (const int side : desktopSides) {
        const std::string size = std::to_string(side) + 'x' + std::to_string(side);
        write(folder / "hicolor" / size / "apps" / (std::string(program::desktopId) + ".png"),
              pngOf(iconImage(side)));
    }
}

void writeWindows(const fs::path& folder) {
    write(folder / "kadenzo.ico", windowsIcon(windowsSides));
}

void writeWeb(const fs::path& folder) {
    for (const int side : webSides) {
        write(folder / ("icon-" + std::to_string(side) + ".png"), pngOf(iconImage(side)));
    }
    write(folder / "apple-touch-icon.png",
          pngOf(iconOnGround(touchIconSide, touchIconSide, splashBackground,
                             centredIn(touchIconSide))));
}

void writeInstaller(const fs::path& folder) {
    for (const InstallerPicture& picture : installerPictures) {
        write(folder / picture.file, bmpOf(iconOnGround(picture.width, picture.height,
                                                        installerBackground, picture.place)));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view set = argc == 3 ? argv[1] : "";
    const auto writer = set == "desktop"     ? writeDesktop
                        : set == "windows"   ? writeWindows
                        : set == "web"       ? writeWeb
                        : set == "installer" ? writeInstaller
                                             : nullptr;
    if (writer == nullptr) {
        std::fputs("usage: kadenzo_icon_files desktop|windows|web|installer <folder>\n", stderr);
        return 2;
    }
    try {
        writer(argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kadenzo_icon_files: %s\n", failure.what());
        return 1;
    }
    return 0;
}
