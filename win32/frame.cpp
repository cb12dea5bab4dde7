/*
 * Runs the frame window class. It draws an etched rectangle whose top edge is broken by the
 * caption, and keeps the font it is given in its user data. It repaints when its text or font
 * changes. It passes button commands up to its parent, so that clicks inside nested frames still
 * reach the main window.
 */
#include "win32/frame.hpp"

#include <string>

#include "program/program.hpp"
#include "win32/dpi.hpp"
#include "win32/utf8_text.hpp"
#include "win32/window_class.hpp"

namespace kadenzo {
namespace {

// Where the caption starts and the gap it keeps from the broken line on either side, in pixels at
// 96 dpi.
constexpr int captionLeft = 6;
constexpr int captionGap = 2;

void paint(HWND frame) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(frame, GWLP_USERDATA));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT border;
    GetClientRect(frame, &border);
    const std::wstring caption = textOf(frame);
    if (caption.empty()) {
        DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    } else {
        const UINT dpi = dpiOf(frame);
        SIZE extent;
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        TEXTMETRICW metrics;
        GetTextMetricsW(dc, &metrics);
        // With a caption, the top edge drops to half the text height so that the line runs through
        // the caption's middle; a 16-pixel-high font puts it at 8.
        border.top = metrics.tmHeight / 2;
        DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
        const int left = scaledPixels(captionLeft, dpi);
        const int gap = scaledPixels(captionGap, dpi);
        // The caption's box spans the text plus a gap on each side. ETO_OPAQUE fills it with the
        // button face colour, which wipes out the etched line beneath it.
        const RECT captionRect{left, 0, left + extent.cx + 2 * gap, metrics.tmHeight};
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        ExtTextOutW(dc, left + gap, 0, ETO_OPAQUE | ETO_CLIPPED, &captionRect, caption.c_str(),
                    static_cast<UINT>(caption.size()), nullptr);
    }
    SelectObject(dc, oldFont);
    EndPaint(frame, &paint);
}

LRESULT CALLBACK frameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paint(frame);
            return 0;
        case WM_SETFONT:
            // The font is only stored, never deleted here; paint selects it each time, so whoever
            // sends it must keep it alive. The low word of lParam asks for a redraw.
            SetWindowLongPtrW(frame, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
            if (LOWORD(lParam)) {
                InvalidateRect(frame, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(frame, GWLP_USERDATA);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(frame, message, wParam, lParam);
            InvalidateRect(frame, nullptr, TRUE);
            return result;
        }
        case WM_COMMAND:
            // A button's click reaches the main window through every frame around it.
            return SendMessageW(GetParent(frame), message, wParam, lParam);
        default:
            return DefWindowProcW(frame, message, wParam, lParam);
    }
}

}  // namespace

const wchar_t* frameClassName() {
    static const std::wstring name = toWide(program::name) + L"Frame";
    return name.c_str();
}

bool registerFrameClass(HINSTANCE instance) {
    return registerWindowClass(instance, frameClassName(), frameProcedure);
}

}  // namespace kadenzo
