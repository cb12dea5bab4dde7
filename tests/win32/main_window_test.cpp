// The making of the window in the test's own process: a window that cannot have all its controls
// is not made at all, a window class that Windows refuses is reported, the user is told in Dutch
// when the window cannot be opened, the window takes its own DPI, its monitor's or the screen's
// as Windows has the functions, follows a change of DPI, its fonts have the table's sizes and the
// TrueType face where Windows has it, and it tells a screen reader the table's names and spoken
// answers.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <thread>

#include "form/controls.hpp"
#include "tests/win32/control_places.hpp"
#include "tests/win32/recorded_annotations.hpp"
#include "tests/win32/window_class.hpp"
#include "tests/win32/window_in_process.hpp"
#include "tests/window_behaviour/accessible_names.hpp"
#include "tests/window_behaviour/fonts.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/spoken_answers.hpp"
#include "tests/window_behaviour/window_size.hpp"
#include "win32/application.hpp"
#include "win32/control_window_ids.hpp"
#include "win32/dpi.hpp"
#include "win32/frame.hpp"
#include "win32/main_window.hpp"
#include "win32/utf8_text.hpp"

namespace {

HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

using kadenzo::testing::classOf;
using kadenzo::testing::controlOf;
using kadenzo::testing::destroyMainWindow;
using kadenzo::testing::messageTextId;
using kadenzo::testing::newMainWindow;

// The top-level windows of this thread that are of the main window's class.
int mainWindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            *reinterpret_cast<int*>(found) += classOf(window) == L"Kadenzo";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Without the frames' class no frame, and so no window, can be made. Each class is unregistered
// first, so that the test holds in any order of the tests.
TEST(MainWindow, is_not_made_when_a_control_cannot_be_and_is_made_whole_once_it_can) {
    UnregisterClassW(kadenzo::frameClassName(), instance());
    UnregisterClassW(L"Kadenzo", instance());
    ASSERT_TRUE(kadenzo::registerMainWindowClass(instance()));

    EXPECT_EQ(kadenzo::createMainWindow(instance()), nullptr);
    EXPECT_EQ(mainWindowsOfThisThread(), 0);

    ASSERT_TRUE(kadenzo::registerFrameClass(instance()));
    HWND window = kadenzo::createMainWindow(instance());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(classOf(window), L"Kadenzo");
    int found = 0;
    for (const kadenzo::ControlEntry& entry : kadenzo::controls) {
        found += controlOf(window, entry.id) != nullptr;
    }
    EXPECT_EQ(found, 48);

    destroyMainWindow(window);
}

TEST(MainWindow, class_registered_twice_is_refused_the_second_time) {
    kadenzo::registerMainWindowClass(instance());
    EXPECT_FALSE(kadenzo::registerMainWindowClass(instance()));
}

// The DPI of the whole screen.
UINT screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

// The window as laid out at `dpi`: its client area, its outer size around that as Windows computes
// it (`adjust`), every control's place and size, and every control's font.
void expectWindowAt(HWND window, UINT dpi, void (*adjust)(RECT&, HWND, UINT)) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    const RECT expectedClient{0, 0, scaled(kadenzo::testing::clientSize.width),
                              scaled(kadenzo::testing::clientSize.height)};
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, expectedClient.right) << dpi << " dpi";
    EXPECT_EQ(client.bottom, expectedClient.bottom) << dpi << " dpi";

    RECT expectedOuter = expectedClient;
    adjust(expectedOuter, window, dpi);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, expectedOuter.right - expectedOuter.left) << dpi << " dpi";
    EXPECT_EQ(outer.bottom - outer.top, expectedOuter.bottom - expectedOuter.top) << dpi << " dpi";

    for (const kadenzo::testing::Place& place : kadenzo::testing::places) {
        const RECT shown = kadenzo::testing::shownPlace(window, controlOf(window, place.control));
        const RECT want = kadenzo::testing::expectedPlace(place, dpi);
        EXPECT_TRUE(EqualRect(&shown, &want))
            << kadenzo::controlName(place.control) << " at " << dpi << " dpi: " << shown.left
            << ", " << shown.top << ", " << shown.right << ", " << shown.bottom << " instead of "
            << want.left << ", " << want.top << ", " << want.right << ", " << want.bottom;
    }

    for (const kadenzo::testing::FontOfControls& row : kadenzo::testing::controlFonts()) {
        for (const kadenzo::ControlId id : row.controls) {
            LOGFONTW font{};
            GetObjectW(
                reinterpret_cast<HFONT>(SendMessageW(controlOf(window, id), WM_GETFONT, 0, 0)),
                sizeof font, &font);
            EXPECT_EQ(font.lfHeight, -std::lround(row.font.points * dpi / 72))
                << kadenzo::controlName(id) << ": " << row.font.points << " points at " << dpi
                << " dpi";
            EXPECT_EQ(font.lfWeight, row.font.bold ? FW_BOLD : FW_NORMAL)
                << kadenzo::controlName(id);
        }
    }
}

// Windows before 10 sizes the frame at the screen's DPI alone.
void adjustAtScreenDpi(RECT& rect, HWND window, UINT) {
    AdjustWindowRectEx(&rect, GetWindowLongW(window, GWL_STYLE), FALSE,
                       GetWindowLongW(window, GWL_EXSTYLE));
}

// The DPI functions looked up in the given modules for as long as this lives, then in Windows'
// own again.
class DpiFunctionsIn {
public:
    DpiFunctionsIn(HMODULE user32, HMODULE shcore) {
        kadenzo::lookUpDpiFunctionsIn(user32, shcore);
    }
    ~DpiFunctionsIn() {
        kadenzo::lookUpDpiFunctionsIn(GetModuleHandleW(L"user32.dll"), LoadLibraryW(L"shcore.dll"));
    }
    DpiFunctionsIn(const DpiFunctionsIn&) = delete;
    DpiFunctionsIn& operator=(const DpiFunctionsIn&) = delete;
};

// The window takes its own DPI where Windows has the per-window functions (10), else its
// monitor's (8.1), else the screen's (7 and 8). The stub gives 120 dpi for the window and 144 for
// the monitor, which the screen has not; a module without the functions stands for a Windows
// without them, no module for a Windows without shcore.dll.
TEST(MainWindow, takes_its_own_dpi_else_its_monitors_else_the_screens) {
    HMODULE stub = LoadLibraryW(L"dpi_functions_stub.dll");
    ASSERT_NE(stub, nullptr) << "dpi_functions_stub.dll beside the test";
    HMODULE without = GetModuleHandleW(L"kernel32.dll");
    struct Row {
        const char* windows;
        HMODULE user32;
        HMODULE shcore;
        UINT dpi;
    };
    for (const Row& row : {
             Row{"10: the window's", stub, stub, 120},
             Row{"8.1: the monitor's", without, stub, 144},
             Row{"8: the screen's", without, without, screenDpi()},
             Row{"7: the screen's", without, nullptr, screenDpi()},
         }) {
        SCOPED_TRACE(row.windows);
        const DpiFunctionsIn functions(row.user32, row.shcore);
        HWND window = newMainWindow();
        ASSERT_NE(window, nullptr);
        expectWindowAt(window, row.dpi, adjustAtScreenDpi);
        destroyMainWindow(window);
    }
    FreeLibrary(stub);
}

// The frame around a client area as Windows 10 draws it for the window: at the window's own DPI.
// A WM_DPICHANGED that the test sends moves the window to no other monitor, so Windows keeps
// drawing the frame at the DPI the window has; only the client area follows the message.
void adjustAtWindowDpi(RECT& rect, HWND window, UINT) {
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    using DpiForWindow = UINT(WINAPI*)(HWND);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto adjust = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
    const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetDpiForWindow")));
    ASSERT_TRUE(adjust != nullptr && dpiForWindow != nullptr) << "the DPI functions of Windows 10";
    adjust(&rect, GetWindowLongW(window, GWL_STYLE), FALSE, GetWindowLongW(window, GWL_EXSTYLE),
           dpiForWindow(window));
}

// Moved to a monitor of another scaling, the window gets WM_DPICHANGED with the new DPI and the
// place and size Windows suggests for it there; it takes both and lays out its controls and
// fonts anew. To 150 % and back to 100 %, from whatever DPI the screen has.
TEST(MainWindow, follows_a_change_of_dpi_to_144_and_back_to_96) {
    HWND window = newMainWindow();
    ASSERT_NE(window, nullptr);
    for (const UINT dpi : {144U, 96U}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        RECT suggested{0, 0, MulDiv(kadenzo::testing::clientSize.width, static_cast<int>(dpi), 96),
                       MulDiv(kadenzo::testing::clientSize.height, static_cast<int>(dpi), 96)};
        adjustAtWindowDpi(suggested, window, dpi);
        // Somewhere on the other monitor.
        OffsetRect(&suggested, 40 - suggested.left, 30 - suggested.top);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT outer;
        GetWindowRect(window, &outer);
        EXPECT_EQ(outer.left, suggested.left);
        EXPECT_EQ(outer.top, suggested.top);
        expectWindowAt(window, dpi, adjustAtWindowDpi);
    }
    destroyMainWindow(window);
}

// Whether this Windows has "Microsoft Sans Serif" as TrueType, asked apart from the window.
bool windowsHasMicrosoftSansSerif() {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(wanted.lfFaceName, L"Microsoft Sans Serif");
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) |=
                (type & TRUETYPE_FONTTYPE) != 0 &&
                std::wstring(font->lfFaceName) == L"Microsoft Sans Serif";
            return 1;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

struct MadeFont {
    std::wstring askedFace;
    std::wstring face;
    bool trueType;
};

// The face the control's font asks for, the face Windows made it with, and whether that is
// TrueType.
MadeFont madeFontOf(HWND control) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW asked{};
    GetObjectW(font, sizeof asked, &asked);
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font);
    std::array<wchar_t, LF_FACESIZE> face{};
    GetTextFaceW(dc, static_cast<int>(face.size()), face.data());
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {asked.lfFaceName, face.data(), (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0};
}

// The raster face turns coarse at 150 % and 200 %; its TrueType twin scales. Each of the window's
// fonts (each control has one of them) is the twin where Windows has it, the raster face
// otherwise, which Windows may map to another face (Wine has no twin and maps the raster face to a
// sans-serif face of its own).
TEST(MainWindow, fonts_take_the_truetype_twin_where_windows_has_it) {
    const bool twin = windowsHasMicrosoftSansSerif();
    HWND window = newMainWindow();
    ASSERT_NE(window, nullptr);
    for (const kadenzo::ControlEntry& entry : kadenzo::controls) {
        const MadeFont made = madeFontOf(controlOf(window, entry.id));
        if (twin) {
            EXPECT_EQ(made.askedFace, L"Microsoft Sans Serif");
            EXPECT_EQ(made.face, L"Microsoft Sans Serif") << kadenzo::toUtf8(made.face);
            EXPECT_TRUE(made.trueType);
        } else {
            EXPECT_EQ(made.askedFace, kadenzo::toWide(kadenzo::testing::fontFace))
                << kadenzo::toUtf8(made.askedFace);
        }
    }
    destroyMainWindow(window);
}

// What a screen reader is told of each control: the name the tables give it, as an annotation,
// and its role, which a frame has by annotation and a field or button by its class.
TEST(MainWindow, tells_a_screen_reader_the_names_of_the_tables) {
    const kadenzo::testing::RecordedAnnotations annotations;
    ASSERT_TRUE(annotations.registered());
    HWND window = newMainWindow();
    ASSERT_NE(window, nullptr);
    for (const kadenzo::testing::AccessibleName& row : kadenzo::testing::accessibleNames) {
        SCOPED_TRACE(kadenzo::controlName(row.control));
        HWND control = controlOf(window, row.control);
        EXPECT_EQ(kadenzo::toUtf8(annotations.name(control)), row.name);
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        switch (row.role) {
            case kadenzo::testing::AccessibleRole::Group:
                EXPECT_EQ(annotations.role(control), ROLE_SYSTEM_GROUPING);
                break;
            case kadenzo::testing::AccessibleRole::Field:
                EXPECT_EQ(classOf(control), L"Edit");
                EXPECT_TRUE(IsWindowEnabled(control) && (style & ES_READONLY) == 0);
                break;
            case kadenzo::testing::AccessibleRole::Result:
                EXPECT_EQ(classOf(control), L"Edit");
                EXPECT_TRUE(!IsWindowEnabled(control) && (style & ES_READONLY) != 0);
                break;
            case kadenzo::testing::AccessibleRole::Button:
                EXPECT_EQ(classOf(control), L"Button");
                EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
                break;
        }
    }
    // No other control is named: a frame without a name or caption is none.
    int named = 0;
    for (const kadenzo::ControlEntry& entry : kadenzo::controls) {
        named += !annotations.name(controlOf(window, entry.id)).empty();
    }
    EXPECT_EQ(named, static_cast<int>(kadenzo::testing::accessibleNames.size()));
    destroyMainWindow(window);
}

// After a press that gives a result, the button is described by the answer in words.
TEST(MainWindow, describes_the_button_by_the_spoken_answer) {
    const kadenzo::testing::RecordedAnnotations annotations;
    ASSERT_TRUE(annotations.registered());
    HWND window = newMainWindow();
    ASSERT_NE(window, nullptr);
    for (const kadenzo::testing::SpokenAnswer& row : kadenzo::testing::spokenAnswers) {
        SCOPED_TRACE(row.press);
        const kadenzo::testing::PressCase& press = kadenzo::testing::pressCase(row.press);
        const kadenzo::testing::SectionControls& section =
            kadenzo::testing::sectionOf(press.button);
        for (std::size_t i = 0; i < section.inputs.size(); ++i) {
            SetWindowTextW(controlOf(window, section.inputs[i]),
                           kadenzo::toWide(press.typed[i]).c_str());
        }
        kadenzo::testing::press(window, press.button);
        EXPECT_EQ(kadenzo::toUtf8(annotations.description(controlOf(window, press.button))),
                  row.answer);
    }
    destroyMainWindow(window);
}

struct ShownBox {
    std::wstring title;
    std::wstring text;
};

// Waits for the message box that `thread` shows, reads it and presses its OK button.
ShownBox answerMessageBox(DWORD thread) {
    HWND box = kadenzo::testing::shownMessageBox(thread);
    if (box == nullptr) {
        return {};
    }
    ShownBox shown{kadenzo::textOf(box), kadenzo::textOf(GetDlgItem(box, messageTextId))};
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    return shown;
}

TEST(MainWindow, failure_to_open_is_told_in_dutch_and_ends_the_program_with_1) {
    struct Row {
        DWORD error;
        const wchar_t* text;
    };
    for (const Row& row : {
             Row{ERROR_CANNOT_FIND_WND_CLASS,
                 L"Het venster kan niet worden geopend (foutcode 1407)."},
             Row{ERROR_SUCCESS, L"Het venster kan niet worden geopend."},
         }) {
        ShownBox shown;
        std::thread answer(
            [&shown, thread = GetCurrentThreadId()] { shown = answerMessageBox(thread); });
        SetLastError(row.error);
        const int exitCode = kadenzo::reportWindowFailure();
        answer.join();
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(shown.title, L"Kadenzo");
        EXPECT_EQ(shown.text, row.text);
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    const kadenzo::Application application;
    return RUN_ALL_TESTS();
}
