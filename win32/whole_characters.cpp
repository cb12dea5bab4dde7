#include "win32/whole_characters.hpp"

#include <commctrl.h>

#include <string>

#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

constexpr UINT_PTR subclassId = 1;
// Reference data: the low half of a refused character is still to come.
constexpr DWORD_PTR refusingLowHalf = 1;

// The units typing may still add: the limit less the text, with the selection it replaces.
int room(HWND textBox) {
    DWORD first = 0;
    DWORD end = 0;
    SendMessageW(textBox, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&end));
    const auto limit = static_cast<int>(SendMessageW(textBox, EM_GETLIMITTEXT, 0, 0));
    return limit - GetWindowTextLengthW(textBox) + static_cast<int>(end - first);
}

// After a paste the caret follows what was put in; a high half just before it whose low half is
// not after it has lost that to the limit.
void dropCutHalf(HWND textBox) {
    DWORD caret = 0;
    SendMessageW(textBox, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    const std::wstring text = textOf(textBox);
    if (caret == 0 || caret > text.size() || !IS_HIGH_SURROGATE(text[caret - 1]) ||
        (caret < text.size() && IS_LOW_SURROGATE(text[caret]))) {
        return;
    }
    SendMessageW(textBox, EM_SETSEL, caret - 1, caret);
    SendMessageW(textBox, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

LRESULT CALLBACK textBoxProcedure(HWND textBox, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR state) {
    switch (message) {
        case WM_CHAR: {
            const bool refusing = state == refusingLowHalf;
            if (refusing) {
                SetWindowSubclass(textBox, textBoxProcedure, id, 0);
                if (IS_LOW_SURROGATE(wParam)) {
                    return 0;
                }
            }
            if (IS_HIGH_SURROGATE(wParam) && room(textBox) < 2) {
                SetWindowSubclass(textBox, textBoxProcedure, id, refusingLowHalf);
                MessageBeep(MB_OK);
                return 0;
            }
            break;
        }
        case WM_PASTE: {
            const LRESULT result = DefSubclassProc(textBox, message, wParam, lParam);
            dropCutHalf(textBox);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(textBox, textBoxProcedure, id);
            break;
        default:
            break;
    }
    return DefSubclassProc(textBox, message, wParam, lParam);
}

}  // namespace

void keepWholeCharacters(HWND textBox) {
    SetWindowSubclass(textBox, textBoxProcedure, subclassId, 0);
}

}  // namespace kadenzo
