#pragma once

#include <QFont>

#include "form/controls.hpp"

namespace kadenzo {

// One of the window's five fonts, in the face the window's description names or one standing in
// for it.
QFont qFontOf(FontSize size);

}  // namespace kadenzo
