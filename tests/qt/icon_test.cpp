// The calculator icon, pixel by pixel, against the drawing made by hand.

#include <QTest>

#include "qt/icons.hpp"
#include "tests/icon_drawing.hpp"

namespace {

char symbol(QRgb pixel) {
    if (qAlpha(pixel) == 0) {
        return '.';
    }
    switch (pixel) {
        case 0xff000000:
            return '#';
        case 0xff00ffff:
            return 'c';
        case 0xffffff00:
            return 'y';
        case 0xffc0c0c0:
            return '-';
        default:
            return '?';
    }
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void pixelsAsDrawn();
};

void IconTest::pixelsAsDrawn() {
    const QImage icon = kadenzo::calculatorIconImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        QByteArray row;
        for (int x = 0; x < 32; ++x) {
            row += symbol(icon.pixel(x, y));
        }
        const std::string_view drawn = kadenzo::testing::iconDrawing[y];
        QCOMPARE(row, QByteArray(drawn.data(), static_cast<qsizetype>(drawn.size())));
    }
}

QTEST_APPLESS_MAIN(IconTest)
#include "icon_test.moc"
