#include <QApplication>

#include "qt/application.hpp"
#include "qt/kadenzo.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kadenzo::configureApplication(app);
    kadenzo::Kadenzo window;
    window.show();
    return QApplication::exec();
}
