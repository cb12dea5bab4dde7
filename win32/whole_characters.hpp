#pragma once

#include <windows.h>

namespace kadenzo {

// A text box with a maximum length keeps no half of a character that the limit cuts through: an
// emoji typed into the last place is refused whole, and a paste is cut before a character that
// does not fit. The edit control itself counts UTF-16 units and keeps the first half.
void keepWholeCharacters(HWND textBox);

}  // namespace kadenzo
