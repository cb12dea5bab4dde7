#include "win32/controls.hpp"

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>

#include "win32/control_window_ids.hpp"
#include "win32/dpi.hpp"
#include "win32/frame.hpp"
#include "win32/utf8_text.hpp"
#include "win32/whole_characters.hpp"

namespace kadenzo {
namespace {

// The most characters a single-line edit control holds.
constexpr WPARAM editLimit = 0x7FFFFFFE;
// The gap between a text box's border and its text, in pixels at 96 dpi. The margins the edit
// control takes from a bold font are wide enough to cut off the last digit of "000".
constexpr int textMargin = 2;

bool takesFocus(const ControlEntry& entry) {
    return entry.kind == ControlKind::Button ||
           (entry.kind == ControlKind::TextBox && entry.role == FieldRole::Input);
}

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

WindowKind windowKindOf(const ControlEntry& entry) {
    // Overlapping siblings draw in their stacking order only when each clips the others. Each
    // control is a group of its own, so arrow keys move the focus nowhere, as on Linux.
    constexpr DWORD child = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP;
    switch (entry.kind) {
        case ControlKind::Frame:
            return {frameClassName(), child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ControlKind::Label:
            return {L"STATIC", child | SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::TextBox:
            if (entry.role == FieldRole::Result) {
                return {L"EDIT", child | WS_DISABLED | ES_AUTOHSCROLL | ES_READONLY,
                        WS_EX_CLIENTEDGE};
            }
            return {L"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {L"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON, 0};
    }
    return {L"STATIC", child, 0};
}

// The font at the DPI, and a text box's margins with it, which the font resets.
void giveFont(HWND control, const ControlEntry& entry, UINT dpi, const Fonts& fonts) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts[entry.font]), FALSE);
    if (entry.kind == ControlKind::TextBox) {
        const int margin = scaledPixels(textMargin, dpi);
        SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(margin, margin));
    }
}

// Made in its place, with its font: nothing moves it again before the window shows.
HWND create(const ControlEntry& entry, std::size_t row, HWND container, UINT dpi,
            const Fonts& fonts) {
    const WindowKind kind = windowKindOf(entry);
    HWND control = CreateWindowExW(
        kind.extendedStyle, kind.className, toWide(entry.text).c_str(), kind.style,
        pixelsOf(entry.left, dpi), pixelsOf(entry.top, dpi), pixelsOf(entry.width, dpi),
        pixelsOf(entry.height, dpi), container,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlWindowIdOfRow(row))),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(container, GWLP_HINSTANCE)), nullptr);
    if (control == nullptr) {
        return nullptr;
    }
    giveFont(control, entry, dpi, fonts);
    if (entry.kind == ControlKind::TextBox) {
        SendMessageW(control, EM_SETLIMITTEXT,
                     entry.maxLength == noLimit ? editLimit : static_cast<WPARAM>(entry.maxLength),
                     0);
        keepWholeCharacters(control);
    }
    return control;
}

// The dialog manager moves the focus through the controls in their stacking order, depth first
// through the frames. Each container's controls are stacked by the first tab index they hold, so
// that order is the tab indices' order; the labels go beneath everything else, in table order,
// so that frames and text boxes are drawn over the labels they overlap. A container comes before
// its contents.
std::array<std::size_t, controls.size()> stackingOrder() {
    std::array<int, controls.size()> firstTabIndex;
    for (std::size_t row = 0; row < controls.size(); ++row) {
        firstTabIndex[row] = takesFocus(controls[row]) ? controls[row].tabIndex : INT_MAX;
    }
    // Contents come after their containers, so going up the table passes each one's contents
    // before it.
    for (std::size_t row = controls.size(); row-- > 0;) {
        if (controls[row].container != mainWindow) {
            int& holder = firstTabIndex[rowOf(controls[row].container)];
            holder = std::min(holder, firstTabIndex[row]);
        }
    }
    std::array<std::size_t, controls.size()> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t row) {
        const bool label = controls[row].kind == ControlKind::Label;
        return std::tuple(label, label ? 0 : firstTabIndex[row]);
    });
    return order;
}

}  // namespace

// Windows stacks each new control beneath those its container holds already, so making them in
// the stacking order stacks them in it.
std::optional<ControlWindows> createControls(HWND window, UINT dpi, const Fonts& fonts) {
    ControlWindows windows{};
    for (std::size_t row : stackingOrder()) {
        const ControlEntry& entry = controls[row];
        HWND container =
            entry.container == mainWindow ? window : windowOf(windows, entry.container);
        windows[row] = create(entry, row, container, dpi, fonts);
        if (windows[row] == nullptr) {
            return std::nullopt;
        }
    }
    return windows;
}

void layOutControls(const ControlWindows& windows, UINT dpi, const Fonts& fonts) {
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& entry = controls[row];
        giveFont(windows[row], entry, dpi, fonts);
        SetWindowPos(windows[row], nullptr, pixelsOf(entry.left, dpi), pixelsOf(entry.top, dpi),
                     pixelsOf(entry.width, dpi), pixelsOf(entry.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace kadenzo
