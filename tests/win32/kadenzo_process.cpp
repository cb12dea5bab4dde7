#include "tests/win32/kadenzo_process.hpp"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "form/controls.hpp"
#include "tests/win32/window_class.hpp"
#include "win32/control_window_ids.hpp"
#include "win32/utf8_text.hpp"

namespace kadenzo::testing {
namespace {

constexpr DWORD startTimeoutMs = 30000;
constexpr DWORD replyTimeoutMs = 5000;
constexpr DWORD pollMs = 20;
constexpr DWORD quietPollMs = 50;
constexpr int quietPolls = 6;
constexpr DWORD typingTimeoutMs = 20000;
// A short text in one message to the program, a longer one with its length asked first: each
// message to another program is a round trip under Wine.
std::wstring textOfOther(HWND window) {
    constexpr std::size_t shortText = 64;
    std::wstring text(shortText, L'\0');
    auto length = static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    if (length + 1 >= shortText) {
        text.resize(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1);
        length = static_cast<std::size_t>(
            SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    }
    text.resize(length);
    return text;
}

INPUT key(WORD virtualKey, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

// A key pressed and let go, with Shift and Ctrl held around it as asked.
std::vector<INPUT> keyStroke(WORD virtualKey, bool shift, bool control, bool keypad) {
    const DWORD block = keypad ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> inputs;
    for (const auto& [held, modifier] : {std::pair{shift, VK_SHIFT}, {control, VK_CONTROL}}) {
        if (held) {
            inputs.push_back(key(static_cast<WORD>(modifier), 0, 0));
        }
    }
    inputs.push_back(key(virtualKey, 0, block));
    inputs.push_back(key(virtualKey, 0, block | KEYEVENTF_KEYUP));
    for (const auto& [held, modifier] : {std::pair{control, VK_CONTROL}, {shift, VK_SHIFT}}) {
        if (held) {
            inputs.push_back(key(static_cast<WORD>(modifier), 0, KEYEVENTF_KEYUP));
        }
    }
    return inputs;
}

std::vector<INPUT> characterStrokes(const std::wstring& characters) {
    std::vector<INPUT> inputs;
    for (wchar_t character : characters) {
        inputs.push_back(key(0, character, KEYEVENTF_UNICODE));
        inputs.push_back(key(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    return inputs;
}

INPUT mouseButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// What the icon of a message box shows, read from the screen: the warning sign is yellow, the
// error sign red.
std::optional<MessageIcon> iconOnScreen(HWND box) {
    HWND icon = nullptr;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM found) -> BOOL {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                *reinterpret_cast<HWND*>(found) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&icon));
    if (icon == nullptr || !IsWindowVisible(icon)) {
        return std::nullopt;
    }
    RECT area;
    GetWindowRect(icon, &area);
    HDC screen = GetDC(nullptr);
    int yellow = 0;
    int red = 0;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            const COLORREF colour = GetPixel(screen, x, y);
            const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
            if (r > 180 && g > 150 && b < 100) {
                ++yellow;
            } else if (r > 150 && g < 90 && b < 90) {
                ++red;
            }
        }
    }
    ReleaseDC(nullptr, screen);
    constexpr int enough = 20;
    if (yellow >= enough && yellow > red) {
        return MessageIcon::Warning;
    }
    if (red >= enough && red > yellow) {
        return MessageIcon::Error;
    }
    return std::nullopt;
}

}  // namespace

KadenzoProcess::KadenzoProcess(const wchar_t* program) : program_(program) {
    if (!program_.started()) {
        return;
    }
    HWND window = program_.waitForWindow(startTimeoutMs, pollMs);
    if (window == nullptr) {
        return;
    }
    WaitForInputIdle(program_.process(), startTimeoutMs);
    window_ = window;
    thread_ = GetWindowThreadProcessId(window, nullptr);
    findControls();
    SetForegroundWindow(window_);
    settle();
}

KadenzoProcess::~KadenzoProcess() {
    if (program_.started() && !program_.ended()) {
        program_.close(replyTimeoutMs);
    }
}

HWND KadenzoProcess::control(ControlId id) const {
    const std::size_t row = rowOf(id);
    return row < controls_.size() ? controls_[row] : nullptr;
}

// Under Wine each step of finding a control in another program asks the server; the controls
// stay for the window's life, so they are found once.
void KadenzoProcess::findControls() {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlId container = controls[row].container;
        HWND parent = container == mainWindow ? window_ : control(container);
        controls_[row] =
            parent == nullptr ? nullptr : GetDlgItem(parent, controlWindowIdOfRow(row));
    }
}

std::wstring KadenzoProcess::text(ControlId id) const {
    return textOfOther(control(id));
}

std::vector<std::wstring> KadenzoProcess::texts(const std::vector<ControlId>& ids) const {
    std::vector<std::wstring> texts;
    texts.reserve(ids.size());
    for (ControlId id : ids) {
        texts.push_back(text(id));
    }
    return texts;
}

void KadenzoProcess::setText(ControlId id, const std::wstring& text) const {
    SendMessageW(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void KadenzoProcess::resetTexts() const {
    for (const ControlEntry& entry : controls) {
        if (entry.kind == ControlKind::TextBox) {
            setText(entry.id, toWide(entry.text));
        }
    }
}

void KadenzoProcess::click(ControlId button) const {
    PostMessageW(control(button), BM_CLICK, 0, 0);
}

void KadenzoProcess::pressKey(WORD virtualKey, bool shift, bool keypad) const {
    send(keyStroke(virtualKey, shift, false, keypad));
}

void KadenzoProcess::typeCharacters(const std::wstring& characters) const {
    send(characterStrokes(characters));
    waitForTyping();
}

void KadenzoProcess::paste(const std::wstring& text) const {
    putOnClipboard(text);
    send(keyStroke('V', false, true, false));
    waitForTyping();
}

void KadenzoProcess::putOnClipboard(const std::wstring& text) const {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(copy), text.c_str(), bytes);
        GlobalUnlock(copy);
        SetClipboardData(CF_UNICODETEXT, copy);
        CloseClipboard();
    }
}

void KadenzoProcess::send(const std::vector<INPUT>& inputs) const {
    SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
    settle();
}

bool KadenzoProcess::keyAndWait(WORD virtualKey, bool shift, bool control, bool keypad) const {
    return sendAndWait(keyStroke(virtualKey, shift, control, keypad));
}

bool KadenzoProcess::typeAndWait(const std::wstring& characters) const {
    return sendAndWait(characterStrokes(characters));
}

bool KadenzoProcess::clickAndWait(POINT screenPoint) const {
    SetCursorPos(screenPoint.x, screenPoint.y);
    return sendAndWait({mouseButton(MOUSEEVENTF_LEFTDOWN), mouseButton(MOUSEEVENTF_LEFTUP)});
}

// SendInput puts the input in the program's queue, in the order sent, but the program takes it
// later. It paints its window only once its queue holds nothing else: once a part of it marked
// for painting after the input is painted, the program has handled all of that input, messages
// it opened on the way included.
bool KadenzoProcess::sendAndWait(const std::vector<INPUT>& inputs) const {
    SendInput(static_cast<UINT>(inputs.size()), const_cast<INPUT*>(inputs.data()), sizeof(INPUT));
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE);
    for (DWORD waited = 0; GetUpdateRect(window_, nullptr, FALSE); ++waited) {
        if (waited >= replyTimeoutMs || !IsWindow(window_)) {
            return false;
        }
        Sleep(1);
    }
    return true;
}

// Under Wine key input reaches the program some time after SendInput returns, and no answer to
// a sent message waits for it: a field is done once its text has stood still for a while.
void KadenzoProcess::waitForTyping() const {
    HWND field = focused();
    std::wstring before = textOfOther(field);
    int unchanged = 0;
    for (DWORD waited = 0; unchanged < quietPolls && waited < typingTimeoutMs;
         waited += quietPollMs) {
        Sleep(quietPollMs);
        const std::wstring now = textOfOther(field);
        unchanged = now == before ? unchanged + 1 : 0;
        before = now;
    }
}

void KadenzoProcess::focus(ControlId id) const {
    SetForegroundWindow(window_);
    // Only a thread that shares the program's input state may move its focus.
    AttachThreadInput(GetCurrentThreadId(), thread_, TRUE);
    SetFocus(control(id));
    AttachThreadInput(GetCurrentThreadId(), thread_, FALSE);
    settle();
}

// Posted messages wait behind the messages sent meanwhile; the second answer comes only after the
// program has taken what was posted before the first, or while a message box it opened waits.
void KadenzoProcess::settle() const {
    for (int round = 0; round < 2; ++round) {
        Sleep(pollMs);
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, replyTimeoutMs, &answer);
    }
}

bool KadenzoProcess::waitForFocus(HWND control) const {
    for (DWORD waited = 0; focused() != control; waited += pollMs) {
        if (waited >= replyTimeoutMs) {
            return false;
        }
        Sleep(pollMs);
    }
    return true;
}

HWND KadenzoProcess::focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread_, &info);
    return info.hwndFocus;
}

std::string KadenzoProcess::focusName() const {
    HWND focus = focused();
    for (const ControlEntry& entry : controls) {
        if (control(entry.id) == focus) {
            return controlName(entry.id);
        }
    }
    return focus == nullptr ? "nothing" : "a window outside the table";
}

std::pair<DWORD, DWORD> KadenzoProcess::selection(HWND textBox) const {
    const auto both = static_cast<DWORD>(SendMessageW(textBox, EM_GETSEL, 0, 0));
    return {LOWORD(both), HIWORD(both)};
}

HWND KadenzoProcess::messageBox(DWORD timeoutMs) const {
    struct Search {
        HWND owner;
        HWND found;
    };
    for (DWORD waited = 0;; waited += pollMs) {
        Search search{window_, nullptr};
        EnumThreadWindows(
            thread_,
            [](HWND candidate, LPARAM parameter) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(parameter);
                if (isMessageBox(candidate) && GetWindow(candidate, GW_OWNER) == search.owner) {
                    search.found = candidate;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr || waited >= timeoutMs) {
            return search.found;
        }
        Sleep(pollMs);
    }
}

ShownMessage KadenzoProcess::read(HWND box) const {
    ShownMessage shown{textOfOther(box), textOfOther(GetDlgItem(box, messageTextId)), {}};
    // The icon is read once the box is on the screen and painted.
    for (DWORD waited = 0; !shown.icon && waited < replyTimeoutMs; waited += pollMs) {
        Sleep(pollMs);
        shown.icon = iconOnScreen(box);
    }
    return shown;
}

bool KadenzoProcess::close(HWND box) const {
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    for (DWORD waited = 0; IsWindow(box); waited += pollMs) {
        if (waited >= replyTimeoutMs) {
            return false;
        }
        Sleep(pollMs);
    }
    settle();
    return true;
}

std::optional<DWORD> KadenzoProcess::exitCode(DWORD timeoutMs) const {
    if (WaitForSingleObject(program_.process(), timeoutMs) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(program_.process(), &code);
    return code;
}

}  // namespace kadenzo::testing
