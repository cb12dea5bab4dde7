#include "application.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kadenzo {

void configureApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral(KADENZO_NAME));
    QApplication::setApplicationVersion(QStringLiteral(KADENZO_VERSION));
    QApplication::setOrganizationName(QStringLiteral(KADENZO_ORGANISATION));
    // The desktop entry's name: a Wayland compositor takes it as the window's app id and so
    // groups the window with its launcher.
    QApplication::setDesktopFileName(QStringLiteral(KADENZO_APP_ID));

    // Without the translations installed the toolkit speaks English; the program still runs.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_nl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace kadenzo
