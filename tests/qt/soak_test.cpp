// The soak's driver for the Qt window: the shared soak (tests/soak/) makes the events and checks
// the window after each; this performs them as key and mouse events of the window system and
// reads the window back. A failure names the event's index and what it was; the same seed
// replays the same run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS choose another one).

#include <QClipboard>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "tests/qt/window_fixture.hpp"
#include "tests/soak/soak.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;

namespace {

constexpr int defaultEvents = 30000;
// Each megabyte text makes the toolkit lay out and draw its field slowly for as long as it
// stays there; a few are enough to show that nothing is lost or stuck.
constexpr int megabytePastes = 4;

// The key of a typed character where the keyboard has one, so that a blank is the Space key.
Qt::Key keyOf(const std::u16string& text) {
    if (text.size() != 1) {
        return Qt::Key_unknown;
    }
    const char16_t c = text[0];
    if (c >= u'0' && c <= u'9') {
        return static_cast<Qt::Key>(Qt::Key_0 + (c - u'0'));
    }
    if ((c | 0x20) >= u'a' && (c | 0x20) <= u'z') {
        return static_cast<Qt::Key>(Qt::Key_A + ((c | 0x20) - u'a'));
    }
    static constexpr std::array<std::pair<char16_t, Qt::Key>, 5> signs{{{u'+', Qt::Key_Plus},
                                                                        {u'-', Qt::Key_Minus},
                                                                        {u',', Qt::Key_Comma},
                                                                        {u'.', Qt::Key_Period},
                                                                        {u' ', Qt::Key_Space}}};
    const auto sign = std::ranges::find(signs, c, &std::pair<char16_t, Qt::Key>::first);
    return sign == signs.end() ? Qt::Key_unknown : sign->second;
}

// A switch without a default: the compiler names a key that it leaves out.
Qt::Key qtKey(const Event& event) {
    switch (event.key) {
        case Key::None:
            return Qt::Key_unknown;
        case Key::Tab:
            return event.shift ? Qt::Key_Backtab : Qt::Key_Tab;
        case Key::Enter:
            return event.keypad ? Qt::Key_Enter : Qt::Key_Return;
        case Key::Space:
            return Qt::Key_Space;
        case Key::Escape:
            return Qt::Key_Escape;
        case Key::Backspace:
            return Qt::Key_Backspace;
        case Key::Delete:
            return Qt::Key_Delete;
        case Key::Home:
            return Qt::Key_Home;
        case Key::End:
            return Qt::Key_End;
        case Key::Left:
            return Qt::Key_Left;
        case Key::Right:
            return Qt::Key_Right;
        case Key::A:
            return Qt::Key_A;
        case Key::C:
            return Qt::Key_C;
        case Key::X:
            return Qt::Key_X;
        case Key::Z:
            return Qt::Key_Z;
        case Key::Y:
            return Qt::Key_Y;
    }
    return Qt::Key_unknown;
}

Message messageOf(const testing::ShownDialog& dialog) {
    std::optional<MessageIcon> icon;
    if (dialog.icon == QMessageBox::Warning) {
        icon = MessageIcon::Warning;
    } else if (dialog.icon == QMessageBox::Critical) {
        icon = MessageIcon::Error;
    }
    return {dialog.title.toStdU16String(), dialog.text.toStdU16String(), icon,
            dialog.modal && dialog.buttons == QMessageBox::Ok};
}

}  // namespace

class SoakTest : public testing::WindowTest, private Driver {
    Q_OBJECT

private slots:
    void randomEventsKeepTheInvariants();

private:
    Snapshot read() override;
    Performed perform(const Event& event) override;
    // The watch of dialogs closes every message as OK does.
    std::string close(Closing) override { return {}; }

    void findClickPoints();
    std::optional<ControlId> controlOf(const QWidget* widget);

    // Points of the window where a click reaches each control, found by the window's own hit test.
    std::array<std::vector<QPoint>, controls.size()> clickPoints_;
};

void SoakTest::findClickPoints() {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        QWidget* widget = control(controls[row].id);
        const QRect area(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
        clickPoints_[row].clear();
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                if (window().childAt(x, y) == widget) {
                    clickPoints_[row].emplace_back(x, y);
                }
            }
        }
        QVERIFY2(!clickPoints_[row].empty(),
                 (controlName(controls[row].id) + " cannot be clicked").c_str());
    }
}

std::optional<ControlId> SoakTest::controlOf(const QWidget* widget) {
    for (const ControlEntry& entry : controls) {
        if (control(entry.id) == widget) {
            return entry.id;
        }
    }
    return std::nullopt;
}

Snapshot SoakTest::read() {
    Snapshot snapshot;
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].kind == ControlKind::TextBox) {
            snapshot.texts[row] = box(controls[row].id)->text().toStdU16String();
        }
    }
    // Key events go where the window system sends them: the window's focus widget, also while
    // the window is not active; and the application's must be the same or none.
    QWidget* focus = window().focusWidget();
    snapshot.focus = controlOf(focus);
    for (const QWidget* each : {focus, QApplication::focusWidget()}) {
        if (each && !controlOf(each)) {
            snapshot.focusElsewhere = each->objectName().toStdString();
        }
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(focus)) {
        snapshot.focusedTextSelected =
            field->text().isEmpty() ||
            (field->selectionStart() == 0 && field->selectionLength() == field->text().size());
    }
    for (const testing::ShownDialog& dialog : dialogs.take()) {
        snapshot.messages.push_back(messageOf(dialog));
    }
    for (std::size_t k = 0; k < sections.size(); ++k) {
        snapshot.descriptions[k] =
            control(sections[k].button)->accessibleDescription().toStdU16String();
    }
    // The program answers: a zero timer fires.
    const auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(0, &window(), [fired] { *fired = true; });
    for (int round = 0; round < 3 && !*fired; ++round) {
        QCoreApplication::processEvents();
    }
    snapshot.answering = *fired;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        snapshot.dialogLeftOpen = "\"" + modal->windowTitle().toStdString() + "\"";
    }
    return snapshot;
}

Driver::Performed SoakTest::perform(const Event& event) {
    QWindow* window = this->window().windowHandle();
    const Qt::KeyboardModifiers modifiers = (event.shift ? Qt::ShiftModifier : Qt::NoModifier) |
                                            (event.control ? Qt::ControlModifier : Qt::NoModifier);
    const QString text = QString::fromStdU16String(event.text);
    Performed performed;
    switch (event.kind) {
        case EventKind::Type:
            QTest::sendKeyEvent(QTest::Click, window, keyOf(event.text), text, Qt::NoModifier);
            break;
        case EventKind::Paste:
            QApplication::clipboard()->setText(text);
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            break;
        case EventKind::Click:
        case EventKind::MegabytePaste: {
            const std::vector<QPoint>& points = clickPoints_[event.row];
            QTest::mouseClick(window, Qt::LeftButton, {}, points[event.spotX % points.size()]);
            performed.hit = controls[event.row].id;
            if (event.kind == EventKind::MegabytePaste) {
                QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
                QApplication::clipboard()->setText(text);
                QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        }
        default:
            QTest::keyClick(window, qtKey(event), modifiers);
            break;
    }
    return performed;
}

void SoakTest::randomEventsKeepTheInvariants() {
    Options options;
    options.generator = fromEnvironment(defaultEvents);
    options.generator.megabytePastes = megabytePastes;
    options.typedBlankPresses = true;
    qInfo("seed 0x%08x, %d events, %d of them megabyte pastes", options.generator.seed,
          options.generator.events, megabytePastes);
    QClipboard* clipboard = QApplication::clipboard();
    const QString clipboardBefore = clipboard->text();
    const auto restore = qScopeGuard([&] { clipboard->setText(clipboardBefore); });
    findClickPoints();
    if (QTest::currentTestFailed()) {
        return;
    }
    Soak soak(*this, options);
    std::string report;
    const bool passed = soak.runAndReport(report);
    qInfo("%s", report.c_str());
    QVERIFY2(passed, report.c_str());
}

KADENZO_WINDOW_TEST_MAIN(SoakTest)
#include "soak_test.moc"
