// The floor of Kadenzo's startup on Qt: a plain Qt Widgets window showing the same 48 controls
// with the same fonts, made with the toolkit's own widgets and nothing of Kadenzo's.
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstddef>

#include "bench/startup/floor_window.hpp"

namespace {

QString qString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* create(const floor_window::Control& control, QWidget* container) {
    using floor_window::Kind;
    const QString text = qString(control.text);
    switch (control.kind) {
        case Kind::Frame:
            return new QGroupBox(text, container);
        case Kind::Label:
            return new QLabel(text, container);
        case Kind::TextBox:
            return new QLineEdit(text, container);
        case Kind::Result: {
            auto* box = new QLineEdit(text, container);
            box->setReadOnly(true);
            box->setEnabled(false);
            return box;
        }
        case Kind::Button:
            return new QPushButton(text, container);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString face = qString(floor_window::face);
    const QStringList faces = QFontDatabase::hasFamily(face)
                                  ? QStringList{face, qString(floor_window::standInFace)}
                                  : QStringList{qString(floor_window::standInFace)};
    const auto fontOf = [&faces](const floor_window::Font& defined) {
        QFont font;
        font.setFamilies(faces);
        font.setPointSizeF(defined.points);
        font.setBold(defined.bold);
        return font;
    };
    // A widget lays out its text in the application font before it takes its own: with the
    // window's font as the application font, no face is loaded that the window does not show.
    QApplication::setFont(fontOf(floor_window::controls.front().font));
    QWidget window;
    window.setWindowTitle(qString(floor_window::title));
    window.resize(floor_window::clientWidth, floor_window::clientHeight);
    std::array<QWidget*, floor_window::controls.size()> widgets{};
    for (std::size_t row = 0; row < widgets.size(); ++row) {
        const floor_window::Control& control = floor_window::controls[row];
        QWidget* widget =
            create(control, control.container < 0 ? &window : widgets[control.container]);
        widget->setFont(fontOf(control.font));
        widget->setGeometry(control.place.x, control.place.y, control.place.width,
                            control.place.height);
        widgets[row] = widget;
    }
    window.show();
    return QApplication::exec();
}
