// The installed icon PNGs: each size a whole multiple of 32, and the whole image the 32 x 32
// drawing by hand with each of its pixels a sharp square block.
#include <QImage>
#include <QTest>

#include "tests/icon_drawing.hpp"

namespace {

QRgb colourOf(char pixel) {
    return pixel == '.' ? 0x00000000 : 0xff000000 | kadenzo::testing::rgbOf(pixel);
}

// Transparent pixels may keep any colour.
bool same(QRgb found, QRgb expected) {
    return qAlpha(found) == qAlpha(expected) && (qAlpha(expected) == 0 || found == expected);
}

class InstalledIcons : public QObject {
    Q_OBJECT

private slots:
    void drawnSharpAtEverySize_data() {
        QTest::addColumn<int>("side");
        for (const int side : {32, 64, 96, 128, 256}) {
            QTest::addRow("%dx%d", side, side) << side;
        }
    }

    void drawnSharpAtEverySize() {
        QFETCH(int, side);
        const QString theme = qEnvironmentVariable("KADENZO_ICON_THEME");
        QVERIFY2(!theme.isEmpty(), "KADENZO_ICON_THEME names the installed hicolor folder");
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png")
                                 .arg(theme)
                                 .arg(side)
                                 .arg(qEnvironmentVariable("KADENZO_APP_ID"));
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(side, side));

        // Every pixel of the image, so a stray or blurred one anywhere shows; the first one that
        // differs is named.
        const int scale = side / 32;
        int differences = 0;
        QString first;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb expected = colourOf(kadenzo::testing::iconDrawing[y / scale][x / scale]);
                const QRgb found = image.pixel(x, y);
                if (!same(found, expected) && differences++ == 0) {
                    first = QStringLiteral("(%1, %2) is %3, not %4")
                                .arg(x)
                                .arg(y)
                                .arg(found, 8, 16)
                                .arg(expected, 8, 16);
                }
            }
        }
        QVERIFY2(differences == 0,
                 qPrintable(QStringLiteral("%1 pixels differ; %2").arg(differences).arg(first)));
    }
};

}  // namespace

QTEST_APPLESS_MAIN(InstalledIcons)
#include "installed_icons_test.moc"
