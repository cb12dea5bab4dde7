#include "qt/application.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "program/program.hpp"
#include "qt/utf8_text.hpp"

namespace kadenzo {

void configureApplication(QApplication& app) {
    QApplication::setApplicationName(toQString(program::name));
    QApplication::setApplicationVersion(toQString(program::version));
    QApplication::setOrganizationName(toQString(program::maker));
    // The desktop entry's name: a Wayland compositor takes it as the window's app id and so
    // groups the window with its launcher.
    QApplication::setDesktopFileName(toQString(program::desktopId));

    // Without the translations installed the toolkit speaks English; the program still runs.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_nl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace kadenzo
