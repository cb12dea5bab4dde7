// Writes the program's icon files from the one icon image: PNGs for the desktop's icon theme at
// 32 x 32 and at whole multiples of it, each pixel a square block so the pixel art stays sharp.
//
// Usage: kadenzo_icon_files <output folder>
// Writes <folder>/hicolor/<n>x<n>/apps/<name>.png.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <array>
#include <cstdio>

#include "program/program.hpp"
#include "qt/icons.hpp"
#include "qt/utf8_text.hpp"

namespace {
constexpr std::array scales{1, 2, 3, 4, 8};
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QImage icon = kadenzo::calculatorIconImage();
    const QString iconName = kadenzo::toQString(kadenzo::program::desktopId);
    for (const int scale : scales) {
        const int side = icon.width() * scale;
        const QString path =
            folder.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(side).arg(iconName));
        const QImage scaled =
            icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(QFileInfo(path).path()) || !scaled.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
