// The window in the system's colours only: under a palette of distinctive colours, a light one and
// a dark one as a dark desktop theme hands it to the toolkit, every pixel of the window's grab is
// one of the palette's colours or a blend of two (antialiased text on its ground); the results
// show the disabled text colour; and a palette changed while the window is open repaints it in
// the new colours. The style is the toolkit's plain Windows style, which draws with the palette's
// colours as they are: a style that shades them (Fusion's gradients) adds colours of its own,
// not Kadenzo's.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "tests/colour_blends.hpp"
#include "tests/qt/window_fixture.hpp"

using namespace kadenzo;

namespace {

struct Colours {
    QRgb window, windowText, base, text, button, buttonText, highlight, highlightedText;
    QRgb disabledText, disabledButtonText, disabledWindowText;
};

// Colours that no style and no program would choose by chance.
constexpr Colours distinctive = {0xc8d7a0, 0x3a1050, 0xf0e6c8, 0x14305a, 0xa0c8d7, 0x501030,
                                 0x9a3ec4, 0xfafa64, 0xb04a8a, 0x6e8a20, 0x2a7a7a};
// A dark theme's palette, as a dark desktop hands it over: light text on dark faces.
constexpr Colours dark = {0x353535, 0xeeeeee, 0x232323, 0xf0f0f0, 0x454545, 0xe8e8e8,
                          0x2a82da, 0xffffff, 0x8c8c8c, 0x808080, 0x7a7a7a};

QPalette paletteOf(const Colours& c) {
    QPalette palette{QColor(c.button), QColor(c.window)};
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor(c.windowText));
        palette.setColor(group, QPalette::Base, QColor(c.base));
        palette.setColor(group, QPalette::Text, QColor(c.text));
        palette.setColor(group, QPalette::ButtonText, QColor(c.buttonText));
        palette.setColor(group, QPalette::Highlight, QColor(c.highlight));
        palette.setColor(group, QPalette::HighlightedText, QColor(c.highlightedText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(c.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(c.disabledButtonText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(c.disabledWindowText));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(c.window));
    return palette;
}

// Every colour of every group and role of the palette.
std::vector<testing::Rgb> coloursOf(const QPalette& palette) {
    std::vector<testing::Rgb> colours;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const testing::Rgb rgb =
                palette.color(group, static_cast<QPalette::ColorRole>(role)).rgb() & 0xffffff;
            if (std::find(colours.begin(), colours.end(), rgb) == colours.end()) {
                colours.push_back(rgb);
            }
        }
    }
    return colours;
}

// The image's pixels, row after row: a 32-bit image has no padding at a row's end.
std::span<const std::uint32_t> pixelsOf(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()),
            static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height())};
}

// The pixels of `image` that are neither a colour of `colours` nor a blend of two, with how
// often each occurs, the most frequent first.
QString ownColours(const QImage& image, const std::vector<testing::Rgb>& colours) {
    return QString::fromStdString(
        testing::describe(testing::foreignColours(pixelsOf(image), image.width(), colours)));
}

int countOf(const QImage& image, QRgb colour) {
    return testing::countOf(pixelsOf(image), colour & 0xffffff);
}

// Grabs the first message box the moment it is shown.
class MessageGrab : public QObject {
public:
    QImage shown;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box != nullptr && shown.isNull()) {
            shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
                QPainter painter(&shown);
                painter.fillRect(icon->geometry(), box->palette().color(QPalette::Window));
            }
        }
        return false;
    }
};

}  // namespace

class PaletteTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void cleanup() {
        QApplication::setPalette(QPalette());
        testing::WindowTest::cleanup();
    }
    void onlyThePalettesColours_data();
    void onlyThePalettesColours();
    void theMessageTooHasOnlyThePalettesColours_data() { onlyThePalettesColours_data(); }
    void theMessageTooHasOnlyThePalettesColours();
    void aChangedPaletteRepaintsTheWindow();

private:
    QImage messageShownBy(ControlId button);
};

// The message box that a press of `button` shows, as drawn when it is shown, before the watch
// closes it; its icon is a picture and left out, painted over in the palette's face.
QImage PaletteTest::messageShownBy(ControlId button) {
    MessageGrab grab;
    QApplication::instance()->installEventFilter(&grab);
    click(button);
    QApplication::instance()->removeEventFilter(&grab);
    dialogs.take();
    return grab.shown;
}

void PaletteTest::onlyThePalettesColours_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("distinctive") << paletteOf(distinctive);
    QTest::newRow("dark") << paletteOf(dark);
}

void PaletteTest::onlyThePalettesColours() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    // A result to show: 12 km 700 m in one hour.
    setTexts({testing::ids::AfgelegdKM0, testing::ids::AfgelegdMtr0, testing::ids::KlokTijdHr1},
             {"12", "700", "1"});
    click(testing::ids::BerSnelheid);
    // The toolkit draws the text cursor and the plain style a button's focus rectangle as the
    // inverse of what lies below, as Windows does: marks of the toolkit, not colours of the
    // window, and a cursor blinks. No control keeps the focus for the grab.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    QCoreApplication::processEvents();
    const QImage shown = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ownColours(shown, coloursOf(palette)), QString());
    // The window's face is the palette's, and the results are in the disabled style.
    QVERIFY(countOf(shown, palette.color(QPalette::Window).rgb()) >
            shown.width() * shown.height() / 2);
    for (const auto result : {testing::ids::BerSnelheidVK4, testing::ids::BerSnelheidAK1}) {
        QWidget* box = control(result);
        const QImage text = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(countOf(text, palette.color(QPalette::Disabled, QPalette::Text).rgb()) > 0,
                 qPrintable(box->objectName()));
        QCOMPARE(countOf(text, palette.color(QPalette::Active, QPalette::Text).rgb()), 0);
    }
}

void PaletteTest::theMessageTooHasOnlyThePalettesColours() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    setTexts({testing::ids::AfgelegdKM0}, {""});
    const QImage shown = messageShownBy(testing::ids::BerSnelheid);
    QVERIFY(!shown.isNull());
    QCOMPARE(ownColours(shown, coloursOf(palette)), QString());
}

void PaletteTest::aChangedPaletteRepaintsTheWindow() {
    QApplication::setPalette(paletteOf(distinctive));
    QCoreApplication::processEvents();
    const QPalette changed = paletteOf(dark);
    QApplication::setPalette(changed);
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    QCoreApplication::processEvents();
    const QImage shown = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(ownColours(shown, coloursOf(changed)), QString());
    QVERIFY(countOf(shown, changed.color(QPalette::Window).rgb()) >
            shown.width() * shown.height() / 2);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kadenzo::configureApplication(app);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    PaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "palette_test.moc"
