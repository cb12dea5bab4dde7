// The property ids and the service's class id are defined in this file.
#include <initguid.h>

#include "win32/accessibility.hpp"

#include <array>

#include "win32/utf8_text.hpp"

namespace kadenzo {
namespace {

// With no property service this does nothing, so callers need no check of their own; the text is
// converted from UTF-8 to the wide form SetHwndPropStr takes and set on the control's own client
// object.
void setText(IAccPropServices* services, HWND control, const MSAAPROPID& property,
             std::string_view text) {
    if (services == nullptr) {
        return;
    }
    const std::wstring wide = toWide(text);
    services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, property, wide.c_str());
}

}  // namespace

// The result is not checked: when the service cannot be created, services_ stays null and every
// method then does nothing. CoCreateInstance needs COM to be initialised on the calling thread
// first.
Accessibility::Accessibility() {
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&services_));
}

Accessibility::~Accessibility() {
    if (services_ != nullptr) {
        services_->Release();
    }
}

void Accessibility::setName(HWND control, std::string_view name) {
    setText(services_, control, PROPID_ACC_NAME, name);
}

void Accessibility::setGrouping(HWND control) {
    if (services_ == nullptr) {
        return;
    }
    VARIANT role;
    VariantInit(&role);
    // The role is a 32-bit integer variant holding the grouping role, so a screen reader announces
    // the control as a group.
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_GROUPING;
    services_->SetHwndProp(control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE, role);
}

void Accessibility::setDescription(HWND control, std::string_view text) {
    if (text.empty()) {
        if (services_ != nullptr) {
            // An empty text removes only the description and leaves the name and role set on the
            // control.
            services_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &PROPID_ACC_DESCRIPTION,
                                      1);
        }
        return;
    }
    setText(services_, control, PROPID_ACC_DESCRIPTION, text);
}

void Accessibility::clear(HWND control) {
    if (services_ == nullptr) {
        return;
    }
    // The three properties this class sets, removed in one call so that nothing stays behind for
    // the control.
    std::array<MSAAPROPID, 3> properties{PROPID_ACC_NAME, PROPID_ACC_ROLE, PROPID_ACC_DESCRIPTION};
    services_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, properties.data(),
                              static_cast<int>(properties.size()));
}

}  // namespace kadenzo
