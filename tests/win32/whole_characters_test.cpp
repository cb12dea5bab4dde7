// A text box keeps whole characters while it is edited: Backspace, Delete, typing and cutting
// next to or inside a character of two UTF-16 units take or keep both of its halves.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32/application.hpp"
#include "win32/utf8_text.hpp"
#include "win32/whole_characters.hpp"

namespace {

// Each is a different way to send the edit to the text box, below.
enum class Edit { Backspace, Delete, TypeSeven, Cut };

struct EditCase {
    const char* name;
    std::wstring text;
    // Offsets are in UTF-16 units, as EM_SETSEL takes them; `first` equal to `end` places only the
    // caret.
    DWORD first;  // the selection before the edit; the caret where it is empty
    DWORD end;
    Edit edit;
    std::wstring after;
};

// "😀" is two units, at 1 and 2 in "1😀2".
const EditCase editCases[] = {
    {"Backspace after an emoji takes all of it", L"1😀", 3, 3, Edit::Backspace, L"1"},
    {"Backspace between its halves takes all of it", L"1😀", 2, 2, Edit::Backspace, L"1"},
    {"Delete before an emoji takes all of it", L"😀1", 0, 0, Edit::Delete, L"1"},
    {"typing between its halves puts the digit after it", L"😀", 1, 1, Edit::TypeSeven, L"😀7"},
    {"a selection ending inside it replaces all of it", L"1😀2", 0, 2, Edit::TypeSeven, L"72"},
    {"a selection starting inside it replaces all of it", L"1😀2", 2, 4, Edit::TypeSeven, L"17"},
    {"cutting half of it cuts all of it", L"😀1", 0, 1, Edit::Cut, L"1"},
    {"Backspace after a digit takes the digit", L"12", 2, 2, Edit::Backspace, L"1"},
    {"Delete before a digit takes the digit", L"12", 0, 0, Edit::Delete, L"2"},
};

// One unit more than the length makes room for the terminating NUL that GetWindowTextW writes. The
// string is then cut to the count actually copied, so an empty box gives an empty string.
std::wstring textOf(HWND textBox) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(textBox)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(textBox, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Each row gets a fresh text box, so no selection, text or undo carries over from the row before.
TEST(WholeCharacters, are_kept_by_every_edit_beside_or_inside_them) {
    for (const EditCase& row : editCases) {
        SCOPED_TRACE(row.name);
        // The box is a popup with no parent and is never shown; messages sent to it are enough.
        HWND textBox =
            CreateWindowExW(0, L"EDIT", row.text.c_str(), WS_POPUP | ES_AUTOHSCROLL, 0, 0, 200, 30,
                            nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(textBox, nullptr);
        // This comes before the selection and the edit, since every row's expected text depends on
        // it.
        kadenzo::keepWholeCharacters(textBox);
        // For example, 0 to 2 in "1😀2" ends between the emoji's halves, and the row expects the
        // typed 7 to replace all of it, giving "72".
        SendMessageW(textBox, EM_SETSEL, row.first, row.end);
        switch (row.edit) {
            case Edit::Backspace:
                // Backspace reaches an edit control as a character, so it is sent as WM_CHAR.
                SendMessageW(textBox, WM_CHAR, VK_BACK, 0);
                break;
            case Edit::Delete:
                // Delete makes no character, so it is sent as the key going down.
                SendMessageW(textBox, WM_KEYDOWN, VK_DELETE, 0);
                break;
            case Edit::TypeSeven:
                SendMessageW(textBox, WM_CHAR, L'7', 0);
                break;
            case Edit::Cut:
                // Cut copies the selection to the clipboard and removes it from the box.
                SendMessageW(textBox, WM_CUT, 0, 0);
                break;
        }
        // Both sides are compared as UTF-8 strings.
        EXPECT_EQ(kadenzo::toUtf8(textOf(textBox)), kadenzo::toUtf8(row.after));
        DestroyWindow(textBox);
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // The application lives for the whole test run and is set up after gtest has read its
    // arguments.
    const kadenzo::Application application;
    return RUN_ALL_TESTS();
}
