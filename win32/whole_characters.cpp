#include "win32/whole_characters.hpp"

#include <commctrl.h>

#include <string>
#include <utility>

#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

constexpr UINT_PTR subclassId = 1;
// Reference data: the low half of a refused character is still to come.
constexpr DWORD_PTR refusingLowHalf = 1;

std::pair<DWORD, DWORD> selectionOf(HWND textBox) {
    DWORD first = 0;
    DWORD end = 0;
    SendMessageW(textBox, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&end));
    return {first, end};
}

// The units typing may still add: the limit less the text, with the selection it replaces.
int room(HWND textBox) {
    const auto [first, end] = selectionOf(textBox);
    const auto limit = static_cast<int>(SendMessageW(textBox, EM_GETLIMITTEXT, 0, 0));
    return limit - GetWindowTextLengthW(textBox) + static_cast<int>(end - first);
}

// After a paste the caret follows what was put in; a high half just before it whose low half is
// not after it has lost that to the limit.
void dropCutHalf(HWND textBox) {
    const DWORD caret = selectionOf(textBox).first;
    const std::wstring text = textOf(textBox);
    if (caret == 0 || caret > text.size() || !IS_HIGH_SURROGATE(text[caret - 1]) ||
        (caret < text.size() && IS_LOW_SURROGATE(text[caret]))) {
        return;
    }
    SendMessageW(textBox, EM_SETSEL, caret - 1, caret);
    SendMessageW(textBox, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

// Whether a place in the text falls between the two halves of one character.
bool splitsACharacter(const std::wstring& text, DWORD at) {
    return at > 0 && at < text.size() && IS_HIGH_SURROGATE(text[at - 1]) &&
           IS_LOW_SURROGATE(text[at]);
}

// The edit control moves the caret, selects and deletes by UTF-16 unit, which can leave half a
// character behind. Before an edit, a selection that splits a character takes all of it, and a
// caret between the halves goes after them; Backspace and Delete take the whole character beside
// the caret.
enum class Deleting { Nothing, Backward, Forward };

void wholeSelection(HWND textBox, Deleting deleting) {
    const std::wstring text = textOf(textBox);
    const std::pair<DWORD, DWORD> selected = selectionOf(textBox);
    auto [first, end] = selected;
    if (first == end && splitsACharacter(text, first)) {
        first = end = first + 1;
    } else {
        first -= splitsACharacter(text, first) ? 1 : 0;
        end += splitsACharacter(text, end) ? 1 : 0;
    }
    if (first == end && deleting == Deleting::Backward && splitsACharacter(text, first - 1)) {
        first -= 2;
    } else if (first == end && deleting == Deleting::Forward && splitsACharacter(text, end + 1)) {
        end += 2;
    }
    if (std::pair{first, end} != selected) {
        SendMessageW(textBox, EM_SETSEL, first, end);
    }
}

LRESULT CALLBACK textBoxProcedure(HWND textBox, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR state) {
    switch (message) {
        case WM_CHAR: {
            // The low half of a typed character follows its high half.
            if (!IS_LOW_SURROGATE(wParam)) {
                wholeSelection(textBox, wParam == VK_BACK ? Deleting::Backward : Deleting::Nothing);
            }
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
        case WM_KEYDOWN:
            if (wParam == VK_DELETE) {
                wholeSelection(textBox, Deleting::Forward);
            }
            break;
        case WM_CUT:
        case WM_COPY:
        case WM_CLEAR:
            wholeSelection(textBox, Deleting::Nothing);
            break;
        case WM_PASTE: {
            wholeSelection(textBox, Deleting::Nothing);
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
