/*
 * Names the application, shows its one window and runs the event loop until it quits.
 */
#include <QApplication>

#include "qt/application.hpp"
#include "qt/main_window.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kadenzo::configureApplication(app);
    kadenzo::MainWindow window;
    window.show();
    return QApplication::exec();
}
