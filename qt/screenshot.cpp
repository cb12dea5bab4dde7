// Renders the window as it is at start into a PNG file, without a display:
//     kadenzo_screenshot [--dark] window.png
// QT_SCALE_FACTOR=2 renders it at twice the size; --dark under a dark palette and the Fusion
// style, as a dark desktop theme hands them to the toolkit.

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTextStream>

#include "qt/application.hpp"
#include "qt/main_window.hpp"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    kadenzo::configureApplication(app);
    QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--dark")) {
        arguments.removeAt(1);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dark{QColor(0x454545), QColor(0x353535)};
        dark.setColor(QPalette::WindowText, QColor(0xeeeeee));
        dark.setColor(QPalette::Base, QColor(0x232323));
        dark.setColor(QPalette::Text, QColor(0xf0f0f0));
        dark.setColor(QPalette::ButtonText, QColor(0xe8e8e8));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8c8c8c));
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7a7a7a));
        dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x353535));
        QApplication::setPalette(dark);
    }
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: kadenzo_screenshot [--dark] FILE.png\n";
        return 2;
    }
    kadenzo::MainWindow window;
    window.show();
    if (!window.grab().save(arguments[1], "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments[1] << '\n';
        return 1;
    }
    return 0;
}
