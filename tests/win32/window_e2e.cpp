// Drives Kadenzo.exe as a user would and checks what its window shows: the shared table of window
// cases, the window's size and places, the focus cycle, the maximum lengths and the keys that
// press a button or nothing.
//
// Usage: window_e2e <Kadenzo.exe>

#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "form/controls.hpp"
#include "tests/win32/kadenzo_process.hpp"
#include "tests/win32/report.hpp"
#include "tests/window_cases.hpp"
#include "win32/utf.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

namespace {

using namespace kadenzo::testing::ids;

std::string nameOf(ControlId id) {
    return id.index == noIndex ? std::string(id.name)
                               : std::string(id.name) + "(" + std::to_string(id.index) + ")";
}

std::string joined(const std::vector<std::wstring>& texts) {
    std::string all;
    for (const std::wstring& text : texts) {
        all += (all.empty() ? "\"" : ", \"") + toUtf8(text) + "\"";
    }
    return all;
}

std::vector<std::wstring> textsOf(const KadenzoProcess& kadenzo,
                                  const std::vector<ControlId>& ids) {
    std::vector<std::wstring> texts;
    texts.reserve(ids.size());
    for (ControlId id : ids) {
        texts.push_back(kadenzo.text(id));
    }
    return texts;
}

std::vector<std::wstring> wide(const std::vector<std::string_view>& texts) {
    std::vector<std::wstring> result;
    result.reserve(texts.size());
    for (std::string_view text : texts) {
        result.push_back(toWide(text));
    }
    return result;
}

std::string iconName(std::optional<MessageIcon> icon) {
    if (!icon) {
        return "no icon";
    }
    return *icon == MessageIcon::Warning ? "warning" : "error";
}

// The name of the control that has the focus, as the table calls it.
std::string focusName(const KadenzoProcess& kadenzo) {
    HWND focus = kadenzo.focused();
    for (const ControlEntry& entry : controls) {
        if (kadenzo.control(entry.id) == focus) {
            return nameOf(entry.id);
        }
    }
    return focus == nullptr ? "nothing" : "a window outside the table";
}

bool wholeTextSelected(const KadenzoProcess& kadenzo, ControlId id) {
    const auto [first, end] = kadenzo.selection(kadenzo.control(id));
    return first == 0 && end == kadenzo.text(id).size();
}

// Where a control lies in the client area at 96 dpi, summed by hand from its frames.
struct Place {
    ControlId id;
    RECT pixels;
};

void checkWindow(Report& report, const KadenzoProcess& kadenzo) {
    HWND window = kadenzo.window();
    const auto dpi = static_cast<int>(GetDpiForWindow(window));
    const auto scaled = [dpi](LONG pixels) { return MulDiv(pixels, dpi, 96); };
    std::array<wchar_t, 64> title{};
    GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    report.check("window: caption Kadenzo", std::wstring(title.data()) == L"Kadenzo",
                 toUtf8(title.data()));
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    constexpr LONG frameStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    report.check("window: system menu, minimise, maximise, resizable",
                 (style & frameStyles) == frameStyles);
    RECT client;
    GetClientRect(window, &client);
    report.check("window: client area at " + std::to_string(dpi) + " dpi (660 x 537 at 96 dpi)",
                 client.right == scaled(660) && client.bottom == scaled(537),
                 std::to_string(client.right) + " x " + std::to_string(client.bottom));

    int found = 0;
    for (const ControlEntry& entry : controls) {
        found += kadenzo.control(entry.id) != nullptr;
    }
    report.check("window: all 48 controls inside their frames", found == 48,
                 std::to_string(found) + " found");

    const std::array<Place, 3> places{{
        // Frame1 (120, 120) + Frame3 (360, 960) + Frame4 (360, 720) + Frame6(0) (360, 360) +
        // (360, 240) = (1560, 2400) twips; 495 x 375.
        {AfgelegdKM0, {104, 160, 104 + 33, 160 + 25}},
        // Frame1 (120, 120) + Frame2 (360, 4080) + Frame10 (4560, 720) + (1320, 1440) =
        // (6360, 6360) twips; 1335 x 375.
        {BerKlokTijd, {424, 424, 424 + 89, 424 + 25}},
        // Frame1 (120, 120) + (8280, 360) = (8400, 480) twips; 855 x 255.
        {{"Label7"}, {560, 32, 560 + 57, 32 + 17}},
    }};
    for (const Place& place : places) {
        RECT shown;
        GetWindowRect(kadenzo.control(place.id), &shown);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&shown), 2);
        const RECT& want = place.pixels;
        const bool same = shown.left == scaled(want.left) && shown.top == scaled(want.top) &&
                          shown.right == scaled(want.right) && shown.bottom == scaled(want.bottom);
        report.check("window: place of " + nameOf(place.id), same,
                     std::to_string(shown.left) + ", " + std::to_string(shown.top) + ", " +
                         std::to_string(shown.right) + ", " + std::to_string(shown.bottom));
    }

    bool resultsLocked = true;
    for (const SectionControls* section : {&speedControls, &clockTimeControls}) {
        for (ControlId id : section->results) {
            HWND field = kadenzo.control(id);
            resultsLocked = resultsLocked && !IsWindowEnabled(field) &&
                            (GetWindowLongW(field, GWL_STYLE) & ES_READONLY) != 0;
        }
    }
    report.check("window: result fields disabled and read-only", resultsLocked);

    report.check("start: focus in AfgelegdKM(0)", kadenzo.focused() == kadenzo.control(AfgelegdKM0),
                 focusName(kadenzo));
    report.check("start: its text selected", wholeTextSelected(kadenzo, AfgelegdKM0));
}

void checkMessage(Report& report, const KadenzoProcess& kadenzo, const std::string& row,
                  const std::optional<ExpectedMessage>& expected, DWORD waitMs) {
    HWND box = kadenzo.messageBox(expected ? waitMs : 0);
    if (!expected) {
        report.check(row + ": no message", box == nullptr);
        if (box != nullptr) {
            kadenzo.close(box);
        }
        return;
    }
    if (!report.check(row + ": message shown", box != nullptr)) {
        return;
    }
    const ShownMessage shown = kadenzo.read(box);
    const bool same = shown.title == toWide(expected->title) &&
                      shown.text == toWide(expected->text) && shown.icon == expected->icon;
    report.check(
        row + ": message title, text and icon", same,
        "\"" + toUtf8(shown.title) + "\", \"" + toUtf8(shown.text) + "\", " + iconName(shown.icon));
    report.check(row + ": message closed by its OK button", kadenzo.close(box));
}

void checkWindowCases(Report& report, const KadenzoProcess& kadenzo) {
    for (const WindowCase& row : windowCases()) {
        const SectionControls& section = controlsOf(row);
        const std::vector<ControlId>& inputs = section.inputs;
        const std::vector<ControlId>& results = section.results;
        const ControlId button = section.button;
        const std::string name(row.name);
        kadenzo.resetTexts();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            kadenzo.setText(inputs[i], toWide(row.typed[i]));
        }
        kadenzo.click(button);
        kadenzo.settle();
        checkMessage(report, kadenzo, name, row.message, 5000);

        const auto inputsAfter = textsOf(kadenzo, inputs);
        const auto wantedInputs = wide(row.inputsAfter.empty() ? row.typed : row.inputsAfter);
        report.check(name + ": inputs", inputsAfter == wantedInputs, joined(inputsAfter));
        const auto resultsAfter = textsOf(kadenzo, results);
        report.check(name + ": results", resultsAfter == wide(row.results), joined(resultsAfter));
        const ControlId focus = row.focusAfter.value_or(button);
        report.check(name + ": focus on " + nameOf(focus),
                     kadenzo.focused() == kadenzo.control(focus), focusName(kadenzo));
        if (row.focusAfter) {
            report.check(name + ": its text selected", wholeTextSelected(kadenzo, focus));
        }
    }
}

void checkFocusCycle(Report& report, const KadenzoProcess& kadenzo) {
    const std::vector<ControlId> forward{AfgelegdMtr0, KlokTijdHr1, KlokTijdMin2, KlokTijdSec3,
                                         BerSnelheid,  AfgelegdKM1, AfgelegdMtr1, SnelheidVK0,
                                         SnelheidAK0,  BerKlokTijd, AfgelegdKM0};
    std::vector<ControlId> backward(forward.rbegin() + 1, forward.rend());
    backward.push_back(AfgelegdKM0);
    for (const bool shift : {false, true}) {
        kadenzo.focus(AfgelegdKM0);
        std::string visited;
        bool same = true;
        for (ControlId stop : shift ? backward : forward) {
            kadenzo.pressKey(VK_TAB, shift);
            same = same && kadenzo.waitForFocus(kadenzo.control(stop));
            visited += focusName(kadenzo) + " ";
        }
        report.check(shift ? "keys: Shift+Tab visits the 11 stops backwards"
                           : "keys: Tab visits the 11 stops in tab-index order",
                     same, visited);
    }
}

void checkMaximumLengths(Report& report, const KadenzoProcess& kadenzo) {
    enum class Entry { Typed, Pasted };
    struct Row {
        Entry entry;
        ControlId field;
        std::wstring text;
        std::wstring kept;
    };
    using enum Entry;
    const std::wstring longText(200, L'7');
    const std::vector<Row> rows{
        {Typed, AfgelegdKM0, L"123", L"12"},
        {Typed, AfgelegdMtr0, L"1234", L"123"},
        {Typed, KlokTijdHr1, L"-12", L"-1"},
        {Typed, KlokTijdMin2, L"ab c", L"ab"},
        {Typed, KlokTijdSec3, L" 59", L" 5"},
        {Typed, AfgelegdKM1, L"999", L"99"},
        {Typed, AfgelegdMtr1, L"+1 x9", L"+1 "},
        {Typed, SnelheidVK0, longText, longText},
        {Typed, SnelheidAK0, longText, longText},
        {Pasted, AfgelegdKM0, L"123", L"12"},
        {Pasted, SnelheidAK0, longText, longText},
        // A character beyond the Basic Multilingual Plane takes two places; half of one is
        // never kept.
        {Typed, KlokTijdSec3, L"1\U0001F600", L"1"},
        {Typed, AfgelegdMtr1, L"\U0001F600\U0001F3C3", L"\U0001F600"},
        {Pasted, KlokTijdSec3, L"1\U0001F600", L"1"},
        {Pasted, AfgelegdMtr1, L"\U0001F600\U0001F3C3", L"\U0001F600"},
        {Pasted, AfgelegdKM0, L"\U0001F600", L"\U0001F600"},
    };
    kadenzo.resetTexts();
    for (const Row& row : rows) {
        kadenzo.setText(row.field, L"");
        kadenzo.focus(row.field);
        if (row.entry == Typed) {
            kadenzo.typeCharacters(row.text);
        } else {
            kadenzo.paste(row.text);
        }
        const std::wstring kept = kadenzo.text(row.field);
        report.check(std::string("keys: ") + (row.entry == Typed ? "typing" : "pasting") + " \"" +
                         toUtf8(row.text.substr(0, 8)) + "\" into " + nameOf(row.field) +
                         " keeps \"" + toUtf8(row.kept.substr(0, 8)) + "\"",
                     kept == row.kept, "\"" + toUtf8(kept) + "\"");
    }
    kadenzo.resetTexts();
}

// Keys reach the program in order: once a character typed after the key is in the field, the key
// has been handled.
void checkKeysThatPressNothing(Report& report, const KadenzoProcess& kadenzo) {
    kadenzo.resetTexts();
    for (ControlId field : {AfgelegdKM0, SnelheidAK0}) {
        for (const auto& [key, keyName] : {std::pair{VK_RETURN, "Enter"}, {VK_ESCAPE, "Escape"}}) {
            kadenzo.setText(field, L"");
            kadenzo.focus(field);
            kadenzo.pressKey(static_cast<WORD>(key));
            kadenzo.typeCharacters(L"7");
            HWND box = kadenzo.messageBox(300);
            const bool nothing = box == nullptr && kadenzo.text(field) == L"7" &&
                                 kadenzo.focused() == kadenzo.control(field);
            report.check(
                std::string("keys: ") + keyName + " in " + nameOf(field) + " presses nothing",
                nothing,
                box != nullptr ? "a message appeared"
                               : focusName(kadenzo) + " \"" + toUtf8(kadenzo.text(field)) + "\"");
            if (box != nullptr) {
                kadenzo.close(box);
            }
        }
    }
    kadenzo.resetTexts();
}

void checkKeysThatPressAButton(Report& report, const KadenzoProcess& kadenzo) {
    const ExpectedMessage zeroClockTime{
        MessageIcon::Error, "Kadenzo",
        "De kloktijd is nul; daarmee is geen snelheid te berekenen."};
    const ExpectedMessage zeroSpeed{MessageIcon::Error, "Kadenzo",
                                    "De snelheid is nul; daarmee is geen kloktijd te berekenen."};
    struct Row {
        WORD key;
        const char* keyName;
        ControlId button;
        ExpectedMessage message;
    };
    const std::array<Row, 3> rows{{
        {VK_RETURN, "Enter", BerSnelheid, zeroClockTime},
        {VK_SPACE, "Space", BerSnelheid, zeroClockTime},
        {VK_RETURN, "Enter", BerKlokTijd, zeroSpeed},
    }};
    kadenzo.resetTexts();
    for (const Row& row : rows) {
        kadenzo.focus(row.button);
        kadenzo.pressKey(row.key);
        checkMessage(report, kadenzo,
                     std::string("keys: ") + row.keyName + " on " + nameOf(row.button), row.message,
                     5000);
    }
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: window_e2e <Kadenzo.exe>\n", stderr);
        return 2;
    }
    Report report;
    const KadenzoProcess kadenzo(argv[1]);
    if (!report.check("Kadenzo.exe starts and shows its window", kadenzo.started())) {
        return report.close();
    }
    checkWindow(report, kadenzo);
    checkWindowCases(report, kadenzo);
    checkFocusCycle(report, kadenzo);
    checkMaximumLengths(report, kadenzo);
    checkKeysThatPressNothing(report, kadenzo);
    checkKeysThatPressAButton(report, kadenzo);
    return report.close();
}
