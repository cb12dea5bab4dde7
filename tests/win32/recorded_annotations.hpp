#pragma once

#include <windows.h>

#include <oleacc.h>

#include <map>
#include <optional>
#include <string>

// What the window tells a screen reader through the accessibility runtime's annotations, recorded
// in this process in place of the runtime's property service while an object of this class
// lives. Wine's service keeps no annotation, and none can be read back from Windows' own.

namespace kadenzo::testing {

class RecordedAnnotations {
public:
    // Call with COM initialised, before the window is made.
    RecordedAnnotations();
    ~RecordedAnnotations();
    RecordedAnnotations(const RecordedAnnotations&) = delete;
    RecordedAnnotations& operator=(const RecordedAnnotations&) = delete;

    bool registered() const { return cookie_ != 0; }
    // Empty where the control has no such annotation.
    std::wstring name(HWND control) const;
    std::wstring description(HWND control) const;
    std::optional<LONG> role(HWND control) const;

    struct Annotations {
        std::map<HWND, std::wstring> names;
        std::map<HWND, std::wstring> descriptions;
        std::map<HWND, LONG> roles;
    };

private:
    Annotations annotations_;
    IUnknown* factory_ = nullptr;
    DWORD cookie_ = 0;
};

}  // namespace kadenzo::testing
