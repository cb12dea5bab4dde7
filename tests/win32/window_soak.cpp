// The soak's driver for Kadenzo.exe: the shared soak (tests/soak/) makes the events and checks
// the window after each; this sends them to the program as real input, closes the messages it
// shows in the way the soak draws, and reads the window back. A failure names the event's index
// and what it was; the same seed replays the same run (KADENZO_SOAK_SEED and KADENZO_SOAK_EVENTS
// choose another one).
//
// Usage: window_soak <Kadenzo.exe>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "form/controls.hpp"
#include "tests/soak/soak.hpp"
#include "tests/win32/kadenzo_process.hpp"

using namespace kadenzo;
using namespace kadenzo::soak;
using namespace kadenzo::testing;

namespace {

constexpr int defaultEvents = 10000;

// Each wchar_t is copied into a char16_t; on Windows wchar_t holds UTF-16, so a surrogate pair
// passes through as two units unchanged.
std::u16string utf16(const std::wstring& text) {
    return {text.begin(), text.end()};
}

// The same unit-for-unit copy the other way, so text the soak makes in UTF-16 reaches the program
// exactly.
std::wstring wide(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// A switch without a default: the compiler names a key that it leaves out.
WORD virtualKey(Key key) {
    switch (key) {
        case Key::None:
            return 0;
        case Key::Tab:
            return VK_TAB;
        case Key::Enter:
            return VK_RETURN;
        case Key::Space:
            return VK_SPACE;
        case Key::Escape:
            return VK_ESCAPE;
        case Key::Backspace:
            return VK_BACK;
        case Key::Delete:
            return VK_DELETE;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::A:
            return 'A';
        case Key::C:
            return 'C';
        case Key::X:
            return 'X';
        case Key::Z:
            return 'Z';
        case Key::Y:
            return 'Y';
    }
    // Reached only when the key holds a value outside the enumerators; like Key::None, it yields
    // 0.
    return 0;
}

// perform stores the message box it finds in box_, and close clicks or checks that same box, so a
// close must follow the perform whose event opened it.
class Win32Driver : public Driver {
public:
    explicit Win32Driver(const KadenzoProcess& kadenzo) : kadenzo_(kadenzo) {}

    Snapshot read() override;
    Performed perform(const Event& event) override;
    std::string close(Closing way) override;

private:
    std::optional<ControlId> controlOf(HWND window) const;

    const KadenzoProcess& kadenzo_;
    HWND box_ = nullptr;  // the message box the last event opened
};

// Scans the table and asks the process for each control's window; a handle that matches none, such
// as the message box or its button, gives nullopt.
std::optional<ControlId> Win32Driver::controlOf(HWND window) const {
    for (const ControlEntry& entry : controls) {
        if (kadenzo_.control(entry.id) == window) {
            return entry.id;
        }
    }
    return std::nullopt;
}

// Nothing changes the window between events: what is read after one holds until the next.
Snapshot Win32Driver::read() {
    Snapshot snapshot;
    for (std::size_t row = 0; row < controls.size(); ++row) {
        if (controls[row].kind == ControlKind::TextBox) {
            snapshot.texts[row] = utf16(kadenzo_.text(controls[row].id));
        }
    }
    const HWND focus = kadenzo_.focused();
    snapshot.focus = controlOf(focus);
    if (focus != nullptr && !snapshot.focus) {
        snapshot.focusElsewhere = kadenzo_.focusName();
    }
    if (snapshot.focus && controls[rowOf(*snapshot.focus)].kind == ControlKind::TextBox) {
        const auto [first, end] = kadenzo_.selection(focus);
        snapshot.focusedTextSelected =
            first == 0 && end == snapshot.texts[rowOf(*snapshot.focus)].size();
    }
    return snapshot;
}

Driver::Performed Win32Driver::perform(const Event& event) {
    Performed performed;
    bool taken = false;
    switch (event.kind) {
        case EventKind::Type:
            taken = kadenzo_.typeAndWait(wide(event.text));
            break;
        case EventKind::Paste:
            kadenzo_.putOnClipboard(wide(event.text));
            // The text is put on the clipboard first, then Ctrl+V is pressed: control is set,
            // shift and keypad are not.
            taken = kadenzo_.keyAndWait('V', false, true, false);
            break;
        case EventKind::Click: {
            const HWND clicked = kadenzo_.control(controls[event.row].id);
            RECT area;
            GetClientRect(clicked, &area);
            // The soak's spot is reduced into the client area. For example, spotX 1234 on a
            // control 100 wide clicks at x 34.
            POINT point{static_cast<LONG>(event.spotX % static_cast<std::uint32_t>(area.right)),
                        static_cast<LONG>(event.spotY % static_cast<std::uint32_t>(area.bottom))};
            ClientToScreen(clicked, &point);
            // Read before the click, this is the control that actually lies under the point;
            // another control or a window outside the table may cover the target.
            performed.hit = controlOf(WindowFromPoint(point));
            taken = kadenzo_.clickAndWait(point);
            break;
        }
        case EventKind::MegabytePaste:
            // Returns before any input, so nothing is sent and no box is looked for.
            performed.problem = "no megabyte pastes on Windows";
            return performed;
        default:
            taken = kadenzo_.keyAndWait(virtualKey(event.key), event.shift, event.control,
                                        event.keypad);
            break;
    }
    // When the program did not take the input in time, no message box is looked for and box_ keeps
    // its earlier value.
    if (!taken) {
        performed.problem = "the program did not take it in time";
        return performed;
    }
    box_ = kadenzo_.messageBox(0);
    if (box_ != nullptr) {
        const ShownMessage shown = kadenzo_.read(box_);
        performed.message = Message{utf16(shown.title), utf16(shown.text), shown.icon, true};
    }
    return performed;
}

// Closes the box as a user would.
std::string Win32Driver::close(Closing way) {
    bool taken = false;
    switch (way) {
        case Closing::Enter:
            taken = kadenzo_.keyAndWait(VK_RETURN, false, false, false);
            break;
        case Closing::Space:
            taken = kadenzo_.keyAndWait(VK_SPACE, false, false, false);
            break;
        case Closing::Escape:
            taken = kadenzo_.keyAndWait(VK_ESCAPE, false, false, false);
            break;
        case Closing::Click: {
            RECT ok;
            GetWindowRect(GetDlgItem(box_, IDOK), &ok);
            // GetWindowRect gives screen coordinates, so the click lands at the OK button's
            // centre. For example, left 100 and right 180 give x 140.
            taken = kadenzo_.clickAndWait({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
            break;
        }
    }
    // closingNames is indexed by the enum's value, so its order must follow Closing's.
    const std::string name = closingNames[static_cast<std::size_t>(way)];
    if (!taken) {
        return "the program did not take " + name + " on its message in time";
    }
    // A box still open is closed here so that the next event does not start with it, and the run
    // is still failed.
    if (IsWindow(box_)) {
        kadenzo_.close(box_);
        return "the message stayed open after " + name;
    }
    // An empty report means the box closed as the user closed it.
    return {};
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: window_soak <Kadenzo.exe>\n", stderr);
        return 2;
    }
    Options options;
    options.generator = fromEnvironment(defaultEvents);
    options.closings = {Closing::Enter, Closing::Space, Closing::Escape, Closing::Click};
    // The seed is printed and flushed before the program starts, so a run that hangs or crashes
    // still shows the seed that replays it.
    std::printf("seed 0x%08x, %d events\n", options.generator.seed, options.generator.events);
    std::fflush(stdout);

    // The program starts in the constructor; started() reports whether it came up.
    const KadenzoProcess kadenzo(argv[1]);
    if (!kadenzo.started()) {
        std::puts("FAIL  Kadenzo.exe did not start");
        return 1;
    }
    Win32Driver driver(kadenzo);
    Soak soak(driver, options);
    std::string report;
    const bool passed = soak.runAndReport(report);
    std::fputs(report.c_str(), stdout);
    // Exit 0 when every event passed and 1 on any failure; a wrong command line exits with 2.
    return passed ? 0 : 1;
}
