#include "win32/press.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

struct Applier {
    HWND window;
    const ControlWindows& windows;
    Accessibility& accessibility;

    void operator()(const WriteText& write) const {
        SetWindowTextW(windowOf(windows, write.field), toWide(write.text).c_str());
    }

    void operator()(const ShowMessage& message) const {
        const UINT icon = message.icon == MessageIcon::Warning ? MB_ICONWARNING : MB_ICONERROR;
        MessageBoxW(window, toWide(message.text).c_str(), toWide(message.title).c_str(),
                    MB_OK | icon);
    }

    void operator()(const SelectField& select) const {
        HWND field = windowOf(windows, select.field);
        SetFocus(field);
        SendMessageW(field, EM_SETSEL, 0, -1);
    }

    void operator()(const Describe& describe) const {
        accessibility.setDescription(windowOf(windows, describe.control), describe.text);
    }
};

}  // namespace

void press(const Section& section, HWND window, const ControlWindows& windows,
           Accessibility& accessibility) {
    std::vector<std::string> utf8;
    utf8.reserve(section.inputs.size());
    for (ControlId id : section.inputs) {
        utf8.push_back(toUtf8(textOf(windowOf(windows, id))));
    }
    const std::vector<std::string_view> texts(utf8.begin(), utf8.end());
    const Applier apply{window, windows, accessibility};
    for (const Effect& effect : section.press(texts)) {
        std::visit(apply, effect);
        // A message box runs its own message loop, in which a WM_CLOSE from outside (Task
        // Manager's "End task") destroys the window and frees the controls and accessibility that
        // the next effects would use.
        if (!IsWindow(window)) {
            return;
        }
    }
}

}  // namespace kadenzo
