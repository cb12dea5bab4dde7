#pragma once

class QApplication;

namespace kadenzo {

// Names the application, its version and its desktop entry, and makes the toolkit's own texts
// (the text boxes' context menu, the OK button) Dutch whatever the system's locale: the program
// is Dutch.
void configureApplication(QApplication& app);

}  // namespace kadenzo
