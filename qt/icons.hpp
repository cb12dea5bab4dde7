#pragma once

#include <QImage>

namespace kadenzo {

// The program's icon as an image for the toolkit, built in memory from the icon's pixels (no image
// file or format plugin is read).
QImage calculatorIconImage();

}  // namespace kadenzo
