/*
 * Loads the program's icon resource at the big and small system icon sizes for a DPI and gives
 * both to the window. It keeps them owned, so each is destroyed only after it has been replaced.
 */
#include "win32/icons.hpp"

#include <utility>

#include "win32/dpi.hpp"
#include "win32/resource_ids.hpp"

namespace kadenzo {
namespace {

IconHandle load(HWND window, int metric, UINT dpi) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    const int size = systemMetric(metric, dpi);
    return IconHandle(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM),
                                                    IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

}  // namespace

void WindowIcons::show(HWND window, UINT dpi) {
    IconHandle bigIcon = load(window, SM_CXICON, dpi);
    IconHandle smallIcon = load(window, SM_CXSMICON, dpi);
    // If either size fails to load, the window keeps the icons it has and nothing owned changes.
    if (!bigIcon || !smallIcon) {
        return;
    }
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.get()));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.get()));
    // The window holds the new icons now; the old ones can go.
    bigIcon_ = std::move(bigIcon);
    smallIcon_ = std::move(smallIcon);
}

}  // namespace kadenzo
