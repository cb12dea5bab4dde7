// The calculator icon, pixel by pixel, against the drawing made by hand.

#include <QTest>

#include "qt/icons.hpp"
#include "tests/icon_drawing.hpp"

namespace {

// A pixel that is neither fully transparent nor fully opaque gives '?', so any blended edge fails
// the compare.
char symbol(QRgb pixel) {
    if (qAlpha(pixel) == 0) {
        return '.';
    }
    return qAlpha(pixel) == 0xff ? kadenzo::testing::letterOf(pixel & 0xffffff) : '?';
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void pixelsAsDrawn();
};

void IconTest::pixelsAsDrawn() {
    // Converted to ARGB32, so pixel() gives straight alpha and the colour channels can be read as
    // they are.
    const QImage icon = kadenzo::calculatorIconImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        QByteArray row;
        for (int x = 0; x < 32; ++x) {
            row += symbol(icon.pixel(x, y));
        }
        const std::string_view drawn = kadenzo::testing::iconDrawing[y];
        // Compared a row at a time, so a failure shows the drawn and the made row as letters.
        QCOMPARE(row, QByteArray(drawn.data(), static_cast<qsizetype>(drawn.size())));
    }
}

QTEST_APPLESS_MAIN(IconTest)
#include "icon_test.moc"
