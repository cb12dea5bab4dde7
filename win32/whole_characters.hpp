#pragma once

#include <windows.h>

namespace kadenzo {

// A text box keeps no half of a character of two UTF-16 units, which the edit control would: a
// maximum length that cuts through one refuses an emoji typed into the last place whole and cuts
// a paste before it, and Backspace, Delete, typing, cutting and pasting beside or inside one take
// or keep both its halves.
void keepWholeCharacters(HWND textBox);

}  // namespace kadenzo
