// The window as it looks: sizes, places, stacking, fonts and texts. Registered twice, the second
// time at a scale factor of 2, where every figure in device-independent pixels must hold as well.

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "form/window.hpp"
#include "qt/frame.hpp"
#include "qt/utf8_text.hpp"
#include "tests/qt/window_fixture.hpp"
#include "tests/window_behaviour/fonts.hpp"
#include "tests/window_behaviour/places.hpp"
#include "tests/window_behaviour/start_texts.hpp"

using namespace kadenzo;

class LayoutTest : public testing::WindowTest {
    Q_OBJECT

private slots:
    void clientAreaHasItsSize();
    void grabHasTheScaledSize();
    void initialTexts_data();
    void initialTexts();
    void placeSummedFromContainers_data();
    void placeSummedFromContainers();
    void topmostAtOverlaps_data();
    void topmostAtOverlaps();
    void fonts_data();
    void fonts();
    void captionsFit_data();
    void captionsFit();
};

void LayoutTest::clientAreaHasItsSize() {
    QCOMPARE(window().size(), testing::clientAreaSize());
    QVERIFY(!window().isMaximized() && !window().isMinimized());
    // Resizable both ways: nothing holds the window at its first size.
    QCOMPARE(window().minimumSize(), QSize(0, 0));
    window().resize(300, 200);
    QCOMPARE(window().size(), QSize(300, 200));
}

void LayoutTest::grabHasTheScaledSize() {
    const qreal ratio = window().devicePixelRatioF();
    QCOMPARE(window().grab().size(), (QSizeF(testing::clientAreaSize()) * ratio).toSize());
}

void LayoutTest::initialTexts_data() {
    // Named by the control's object name.
    QTest::addColumn<QString>("text");
    for (const auto* rows : {&testing::startTexts(), &testing::captionsAtStart()}) {
        for (const testing::StartText& row : *rows) {
            QTest::newRow(controlName(row.control).c_str()) << toQString(row.text);
        }
    }
}

void LayoutTest::initialTexts() {
    const QString name = QTest::currentDataTag();
    QFETCH(QString, text);
    auto* widget = window().findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto* frame = qobject_cast<Frame*>(widget)) {
        QCOMPARE(frame->title(), text);
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), text);
    }
}

void LayoutTest::placeSummedFromContainers_data() {
    // Named by the control's object name; the place is in the window's client area.
    QTest::addColumn<QRect>("place");
    for (const testing::Place& place : testing::places) {
        QTest::newRow(controlName(place.control).c_str())
            << QRect(place.left, place.top, place.width, place.height);
    }
}

void LayoutTest::placeSummedFromContainers() {
    const QString name = QTest::currentDataTag();
    QFETCH(QRect, place);
    auto* widget = window().findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(QRect(widget->mapTo(&window(), QPoint(0, 0)), widget->size()), place);
}

void LayoutTest::topmostAtOverlaps_data() {
    QTest::addColumn<QPoint>("point");  // in the client area, inside both controls named
    QTest::addColumn<QString>("topmost");
    QTest::addColumn<QString>("beneath");
    // Label6 reaches into the top of Frame3 (which starts at y 72).
    QTest::newRow("Frame3 over Label6") << QPoint(565, 75) << "Frame3"
                                        << "Label6";
    // Label2 (y 96 to 128) reaches into Frame4 (from x 56, y 120).
    QTest::newRow("Frame4 over Label2") << QPoint(60, 124) << "Frame4"
                                        << "Label2";
    // Label3 (y 304 to 345) reaches into Frame9 (from x 56, y 328).
    QTest::newRow("Frame9 over Label3") << QPoint(60, 335) << "Frame9"
                                        << "Label3";
    // The "," label (x 416 to 432) runs under BerSnelheidAK(1) (from x 424).
    QTest::newRow("BerSnelheidAK(1) over Label4(2)") << QPoint(428, 180) << "BerSnelheidAK_1"
                                                     << "Label4_2";
    QTest::newRow("Label4(2) in the gap") << QPoint(418, 180) << "Label4_2"
                                          << "";
    // SnelheidAK(0) starts at x 168; Label4(5) spans x 160 to 176, y 424 to 440.
    QTest::newRow("SnelheidAK(0) over Label4(5)") << QPoint(170, 430) << "SnelheidAK_0"
                                                  << "Label4_5";
    // KlokTijdHr(1) ends at x 120, where "hr" starts.
    QTest::newRow("KlokTijdHr(1) over Label5(1)") << QPoint(120, 230) << "KlokTijdHr_1"
                                                  << "Label5_1";
}

void LayoutTest::topmostAtOverlaps() {
    QFETCH(QPoint, point);
    QFETCH(QString, topmost);
    QFETCH(QString, beneath);
    QWidget* found = window().childAt(point);
    QVERIFY(found);
    QCOMPARE(found->objectName(), topmost);
    if (!beneath.isEmpty()) {
        auto* under = window().findChild<QWidget*>(beneath);
        QVERIFY(under->rect().contains(under->mapFrom(&window(), point)));
    }
}

void LayoutTest::fonts_data() {
    // Named by the control's object name; "Kadenzo" is the window itself.
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Kadenzo") << testing::windowFont.points << testing::windowFont.bold;
    for (const testing::FontOfControls& row : testing::controlFonts()) {
        for (ControlId id : row.controls) {
            QTest::newRow(controlName(id).c_str()) << row.font.points << row.font.bold;
        }
    }
}

void LayoutTest::fonts() {
    const QString name = QTest::currentDataTag();
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QWidget* widget =
        name == window().objectName() ? &window() : window().findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    const QFontInfo font(widget->font());
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // Where "MS Sans Serif" is missing, the face with its substitute's widths stands in.
    QVERIFY2(font.family() == toQString(testing::fontFace) ||
                 font.family() == toQString(standInFontFace),
             qPrintable(font.family()));
}

void LayoutTest::captionsFit_data() {
    QTest::addColumn<int>("row");  // of the control table; the window exists only in the test
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& entry = controls[row];
        if (!entry.text.empty() && entry.kind != ControlKind::TextBox) {
            const QString name = toQString(entry.id.name);
            QTest::newRow(qPrintable(entry.id.index == noIndex
                                         ? name
                                         : QStringLiteral("%1(%2)").arg(name).arg(entry.id.index)))
                << int(row);
        }
    }
}

// With the substitute face every caption fits its control, at scale 1 and 2 alike, so none is cut.
void LayoutTest::captionsFit() {
    QFETCH(int, row);
    QWidget* widget = window().control(controls[row].id);
    QString text;
    int room = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        QVERIFY(!label->wordWrap());
    } else if (auto* frame = qobject_cast<Frame*>(widget)) {
        text = frame->title();
        room -= 2 * 8;  // the caption starts 8 pixels in; keep as much before the right edge
    } else {
        text = qobject_cast<QPushButton*>(widget)->text();
    }
    const QFontMetrics metrics(widget->font(), widget);
    QVERIFY2(metrics.horizontalAdvance(text) <= room,
             qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                            .arg(text)
                            .arg(metrics.horizontalAdvance(text))
                            .arg(room)));
    QVERIFY(metrics.height() <= widget->height());
}

KADENZO_WINDOW_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
