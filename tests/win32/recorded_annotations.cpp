/*
 * Stands in for the accessibility runtime's property service. One COM object is registered in this
 * process as the class object for CLSID_AccPropServices, and it serves as both factory and
 * service. It writes the name, description and role set on a window handle's client area into the
 * maps of the RecordedAnnotations that owns it, and that owner reads them back. Every other form
 * of annotation is refused with E_NOTIMPL.
 */
#include "tests/win32/recorded_annotations.hpp"

#include <span>

namespace kadenzo::testing {
namespace {

// The property service, of which the window uses the annotations of a window handle; every other
// call is refused, as a window that made it would be wrong to.
class PropertyService final : public IAccPropServices, public IClassFactory {
public:
    // Writes straight into the owner's maps by reference, so nothing is copied back later.
    explicit PropertyService(RecordedAnnotations::Annotations& annotations)
        : annotations_(annotations) {}
    virtual ~PropertyService() = default;
    PropertyService(const PropertyService&) = delete;
    PropertyService& operator=(const PropertyService&) = delete;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        // IUnknown is answered through the IAccPropServices base, so every query for IUnknown
        // returns the same pointer.
        if (id == IID_IUnknown || id == IID_IAccPropServices) {
            *object = static_cast<IAccPropServices*>(this);
        } else if (id == IID_IClassFactory) {
            *object = static_cast<IClassFactory*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // Hands out this same object rather than a new one, so every creation records into the one set
    // of maps.
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        if (outer != nullptr) {
            *object = nullptr;
            return CLASS_E_NOAGGREGATION;
        }
        return QueryInterface(id, object);
    }
    // Lifetime rests on the reference count alone, so locking has nothing to do.
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property,
                               VARIANT value) override {
        // Only a role given as a 32-bit integer on the control's own client area is recorded. A
        // second call for the same window overwrites the first.
        if (!ofTheControl(object, child) || property != PROPID_ACC_ROLE || value.vt != VT_I4) {
            return E_INVALIDARG;
        }
        annotations_.roles[hwnd] = value.lVal;
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override {
        // A null result here means a string property other than name or description, and that
        // property is refused.
        std::map<HWND, std::wstring>* texts = textsOf(property);
        if (!ofTheControl(object, child) || texts == nullptr) {
            return E_INVALIDARG;
        }
        (*texts)[hwnd] = text;
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD object, DWORD child,
                                  const MSAAPROPID* properties, int count) override {
        if (!ofTheControl(object, child)) {
            return E_INVALIDARG;
        }
        // Unknown properties in the list are skipped and still count as success. A window with
        // nothing recorded is left unchanged.
        for (const MSAAPROPID& property : std::span(properties, static_cast<std::size_t>(count))) {
            if (property == PROPID_ACC_ROLE) {
                annotations_.roles.erase(hwnd);
            } else if (std::map<HWND, std::wstring>* texts = textsOf(property)) {
                texts->erase(hwnd);
            }
        }
        return S_OK;
    }

    // Annotations keyed by identity strings, property servers and menus are not recorded.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }

private:
    // A screen reader reads a control's own annotations: those of its client area, not a child's.
    static bool ofTheControl(DWORD object, DWORD child) {
        // OBJID_CLIENT is a negative LONG, so it is cast to compare with the unsigned object id.
        return object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF;
    }
    std::map<HWND, std::wstring>* textsOf(const MSAAPROPID& property) {
        if (property == PROPID_ACC_NAME) {
            return &annotations_.names;
        }
        if (property == PROPID_ACC_DESCRIPTION) {
            return &annotations_.descriptions;
        }
        return nullptr;
    }

    RecordedAnnotations::Annotations& annotations_;
    // Starts at 1 for the owner's reference, which the owner's destructor releases.
    ULONG references_ = 1;
};

// A missing control reads as an empty string.
std::wstring textOf(const std::map<HWND, std::wstring>& texts, HWND control) {
    const auto found = texts.find(control);
    return found == texts.end() ? std::wstring() : found->second;
}

}  // namespace

RecordedAnnotations::RecordedAnnotations() {
    // The new object already holds the owner's single reference.
    auto* service = new PropertyService(annotations_);
    factory_ = static_cast<IClassFactory*>(service);
    // REGCLS_MULTIPLEUSE keeps the registration for every creation, not just the first.
    if (FAILED(CoRegisterClassObject(CLSID_AccPropServices, factory_, CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &cookie_))) {
        // A zero cookie makes registered() false and tells the destructor that there is nothing to
        // revoke.
        cookie_ = 0;
    }
}

RecordedAnnotations::~RecordedAnnotations() {
    if (cookie_ != 0) {
        // Revoking first means no new creation can reach the object before the owner's reference
        // is dropped.
        CoRevokeClassObject(cookie_);
    }
    factory_->Release();
}

std::wstring RecordedAnnotations::name(HWND control) const {
    return textOf(annotations_.names, control);
}

std::wstring RecordedAnnotations::description(HWND control) const {
    return textOf(annotations_.descriptions, control);
}

std::optional<LONG> RecordedAnnotations::role(HWND control) const {
    const auto found = annotations_.roles.find(control);
    // An absent role gives nullopt, so a recorded role of 0 stays distinguishable from no role.
    return found == annotations_.roles.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace kadenzo::testing
