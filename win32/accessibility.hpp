#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>

// What a screen reader says of a control, set through the accessibility runtime's annotations:
// the names the window's description gives, and the answer a button describes after a press.

namespace kadenzo {

class Accessibility {
public:
    // Without the runtime's property service the controls keep what Windows says of them itself.
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    void setName(HWND control, std::string_view name);
    void setGrouping(HWND control);
    // An empty text removes the description.
    void setDescription(HWND control, std::string_view text);
    // The annotations outlive a control unless they are removed before it is destroyed.
    void clear(HWND control);

private:
    IAccPropServices* services_ = nullptr;
};

}  // namespace kadenzo
