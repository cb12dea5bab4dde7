// Drives Kadenzo.exe as a user would and checks what its window shows, by the shared window
// behaviour tables: the caption, the client size and the 48 controls' places, the texts at start,
// the presses, the focus cycle, the maximum lengths, undo and redo, and the keys that press a
// button or nothing.
//
// Usage: window_e2e <Kadenzo.exe>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/controls.hpp"
#include "tests/win32/control_places.hpp"
#include "tests/win32/kadenzo_process.hpp"
#include "tests/win32/report.hpp"
#include "tests/window_behaviour/focus.hpp"
#include "tests/window_behaviour/keys.hpp"
#include "tests/window_behaviour/lengths.hpp"
#include "tests/window_behaviour/presses.hpp"
#include "tests/window_behaviour/start_texts.hpp"
#include "tests/window_behaviour/undo_redo.hpp"
#include "tests/window_behaviour/window_size.hpp"
#include "win32/dpi.hpp"
#include "win32/utf8_text.hpp"

using namespace kadenzo;
using namespace kadenzo::testing;

namespace {

using namespace kadenzo::testing::ids;

// Quotes each text and joins them with commas, for example {L"12", L"7"} gives "12", "7"; an empty
// list gives an empty string.
std::string joined(const std::vector<std::wstring>& texts) {
    std::string all;
    for (const std::wstring& text : texts) {
        all += (all.empty() ? "\"" : ", \"") + toUtf8(text) + "\"";
    }
    return all;
}

// The tables hold UTF-8, while the window gives UTF-16; converting here lets the two be compared
// directly.
std::vector<std::wstring> wide(const std::vector<std::string_view>& texts) {
    std::vector<std::wstring> result;
    result.reserve(texts.size());
    for (std::string_view text : texts) {
        result.push_back(toWide(text));
    }
    return result;
}

// Any icon other than Warning is named "error".
std::string iconName(std::optional<MessageIcon> icon) {
    if (!icon) {
        return "no icon";
    }
    return *icon == MessageIcon::Warning ? "warning" : "error";
}

// The name of the control that has the focus, as the table calls it.
bool wholeTextSelected(const KadenzoProcess& kadenzo, ControlId id) {
    // True when the selection runs from 0 to the text's length, so "12" needs 0 to 2. An empty
    // field with only its caret at 0 also counts as selected.
    const auto [first, end] = kadenzo.selection(kadenzo.control(id));
    return first == 0 && end == kadenzo.text(id).size();
}

void checkWindow(Report& report, const KadenzoProcess& kadenzo) {
    HWND window = kadenzo.window();
    // Sizes and places in the tables are at 96 dpi. MulDiv scales them, so 400 at 144 dpi is 600.
    const auto dpi = static_cast<int>(dpiOf(window));
    const auto scaled = [dpi](LONG pixels) { return MulDiv(pixels, dpi, 96); };
    std::array<wchar_t, 64> title{};
    GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
    report.check("window: caption " + std::string(windowCaption),
                 std::wstring(title.data()) == toWide(windowCaption), toUtf8(title.data()));
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // All four bits must be set; other style bits are ignored.
    constexpr LONG frameStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;
    report.check("window: system menu, minimise, maximise, resizable",
                 (style & frameStyles) == frameStyles);
    RECT client;
    GetClientRect(window, &client);
    report.check(
        "window: client area at " + std::to_string(dpi) + " dpi (" +
            std::to_string(clientSize.width) + " x " + std::to_string(clientSize.height) +
            " at 96 dpi)",
        client.right == scaled(clientSize.width) && client.bottom == scaled(clientSize.height),
        std::to_string(client.right) + " x " + std::to_string(client.bottom));

    // Counts the controls of the form's list that the window has. 48 is the expected total.
    int found = 0;
    for (const ControlEntry& entry : controls) {
        found += kadenzo.control(entry.id) != nullptr;
    }
    report.check("window: all 48 controls inside their frames", found == 48,
                 std::to_string(found) + " found");

    for (const Place& place : places) {
        const RECT shown = shownPlace(window, kadenzo.control(place.control));
        // The table's place is scaled to the window's dpi before it is compared with where the
        // control is shown.
        const RECT want = expectedPlace(place, dpi);
        report.check("window: place of " + controlName(place.control), EqualRect(&shown, &want),
                     std::to_string(shown.left) + ", " + std::to_string(shown.top) + ", " +
                         std::to_string(shown.right) + ", " + std::to_string(shown.bottom));
    }

    // One result field that is enabled or editable, in either section, fails the whole check.
    bool resultsLocked = true;
    for (const SectionControls* section : {&speedControls, &clockTimeControls}) {
        for (ControlId id : section->results) {
            HWND field = kadenzo.control(id);
            resultsLocked = resultsLocked && !IsWindowEnabled(field) &&
                            (GetWindowLongW(field, GWL_STYLE) & ES_READONLY) != 0;
        }
    }
    report.check("window: result fields disabled and read-only", resultsLocked);

    report.check("start: focus in " + controlName(focusAtStart),
                 kadenzo.focused() == kadenzo.control(focusAtStart), kadenzo.focusName());
    report.check("start: its text selected", wholeTextSelected(kadenzo, focusAtStart));
}

void checkStartTexts(Report& report, const KadenzoProcess& kadenzo) {
    // Both the field texts and the captions at start are checked.
    for (const auto* rows : {&startTexts(), &captionsAtStart()}) {
        for (const StartText& row : *rows) {
            const std::wstring shown = kadenzo.text(row.control);
            report.check(
                "start: " + controlName(row.control) + " shows \"" + std::string(row.text) + "\"",
                shown == toWide(row.text), "\"" + toUtf8(shown) + "\"");
        }
    }
}

void checkMessage(Report& report, const KadenzoProcess& kadenzo, const std::string& row,
                  const std::optional<ExpectedMessage>& expected, DWORD waitMs) {
    // Waits only when a message is expected. Otherwise it looks once without waiting, so rows
    // without a message cost no time.
    HWND box = kadenzo.messageBox(expected ? waitMs : 0);
    if (!expected) {
        report.check(row + ": no message", box == nullptr);
        // A message that should not be there is still closed, so later rows are not blocked by it.
        if (box != nullptr) {
            kadenzo.close(box);
        }
        return;
    }
    // Without a box there is nothing to read or close, so the remaining message checks are
    // skipped.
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

// Each row starts from the start texts and types its inputs by position into the button's section.
// Then it clicks the button and lets the program settle before it checks the message, the inputs,
// the results and the focus.
void checkPressCases(Report& report, const KadenzoProcess& kadenzo) {
    for (const PressCase& row : pressCases()) {
        const SectionControls& section = sectionOf(row.button);
        const std::string name(row.name);
        kadenzo.resetTexts();
        for (std::size_t i = 0; i < section.inputs.size(); ++i) {
            kadenzo.setText(section.inputs[i], toWide(row.typed[i]));
        }
        kadenzo.click(row.button);
        kadenzo.settle();
        checkMessage(report, kadenzo, name, row.message, 5000);

        const auto inputsAfter = kadenzo.texts(section.inputs);
        report.check(name + ": inputs", inputsAfter == wide(testing::inputsAfter(row)),
                     joined(inputsAfter));
        const auto resultsAfter = kadenzo.texts(section.results);
        report.check(name + ": results", resultsAfter == wide(row.results), joined(resultsAfter));
        // A row with no focus given expects the focus to stay on the button pressed.
        const ControlId focus = row.focusAfter.value_or(row.button);
        report.check(name + ": focus on " + controlName(focus),
                     kadenzo.focused() == kadenzo.control(focus), kadenzo.focusName());
        // Selection is checked only when the focus moved to a field; a button has no text to
        // select.
        if (row.focusAfter) {
            report.check(name + ": its text selected", wholeTextSelected(kadenzo, focus));
        }
    }
}

void checkFocusCycle(Report& report, const KadenzoProcess& kadenzo) {
    // Both directions start from the start focus. Each Tab or Shift+Tab must land on the next stop
    // of the table.
    for (const bool backward : {false, true}) {
        kadenzo.focus(focusAtStart);
        std::string visited;
        bool same = true;
        for (ControlId stop : focusCycle(backward)) {
            kadenzo.pressKey(VK_TAB, backward);
            // After the first miss, `same` stays false and no further waits are made, but
            // `visited` keeps recording where the focus went, for the report.
            same = same && kadenzo.waitForFocus(kadenzo.control(stop));
            visited += kadenzo.focusName() + " ";
        }
        report.check(backward ? "keys: Shift+Tab visits the 11 stops backwards"
                              : "keys: Tab visits the 11 stops in tab-index order",
                     same, visited);
    }
}

// Enters the row's text into the emptied field, typed or pasted, and checks what the field keeps.
void checkEntered(Report& report, const KadenzoProcess& kadenzo, const LengthCase& row,
                  bool pasted) {
    // The field is emptied and focused first, so what it keeps comes from this entry alone.
    kadenzo.setText(row.field, L"");
    kadenzo.focus(row.field);
    if (pasted) {
        kadenzo.paste(toWide(row.typed));
    } else {
        kadenzo.typeCharacters(toWide(row.typed));
    }
    const std::wstring shown = kadenzo.text(row.field);
    // Only the first 8 characters of the kept and shown text go into the name and the detail,
    // since these texts can be long.
    report.check(std::string("keys: ") + (pasted ? "pasting" : "typing") + " into " +
                     std::string(row.name) + " keeps \"" + row.kept.substr(0, 8) + "\"",
                 shown == toWide(row.kept), "\"" + toUtf8(shown.substr(0, 8)) + "\"");
}

// The pasted megabyte rows are not run here: under Wine a plain edit control takes time that
// grows with the square of what is pasted (6.6 s for 131072 characters, some minutes for a
// megabyte), which would measure Wine's control rather than the window.
void checkMaximumLengths(Report& report, const KadenzoProcess& kadenzo) {
    // Reset before and after, so the length checks start from the start texts and the checks after
    // them do too.
    kadenzo.resetTexts();
    for (const bool pasted : {false, true}) {
        for (const LengthCase& row : maximumLengths()) {
            checkEntered(report, kadenzo, row, pasted);
        }
    }
    kadenzo.resetTexts();
}

// Performs one step as the keyboard does; Windows' redo key is Ctrl+Y.
bool perform(const KadenzoProcess& kadenzo, const EditStep& step) {
    // Returns whether the key was taken. A paste reports no such result, so it settles the program
    // and counts as taken.
    switch (step.action) {
        case EditAction::Type:
            return kadenzo.typeAndWait(toWide(step.text));
        case EditAction::Paste:
            kadenzo.paste(toWide(step.text));
            kadenzo.settle();
            return true;
        case EditAction::SelectAll:
            // 'A' with the third argument true is Ctrl+A, and VK_LEFT with the second true is
            // Shift+Left.
            return kadenzo.keyAndWait('A', false, true, false);
        case EditAction::SelectLeft:
            return kadenzo.keyAndWait(VK_LEFT, true, false, false);
        case EditAction::Delete:
            return kadenzo.keyAndWait(VK_DELETE, false, false, false);
        case EditAction::Undo:
            return kadenzo.keyAndWait('Z', false, true, false);
        case EditAction::Redo:
            return kadenzo.keyAndWait('Y', false, true, false);
    }
    // Reached only for an action the switch does not name.
    return false;
}

// After every step the field holds no more than its places and nothing but what was typed or
// pasted. The field is emptied by the program, which also empties its undo.
void checkUndoRedo(Report& report, const KadenzoProcess& kadenzo) {
    kadenzo.resetTexts();
    for (const UndoRedoCase& row : undoRedoCases()) {
        kadenzo.setText(row.field, L"");
        kadenzo.focus(row.field);
        const std::wstring entered = toWide(row.entered);
        // Every row's field is expected to be among the input limits; the find result is used
        // without a check.
        const auto limit = std::ranges::find(inputLimits, row.field, &InputLimit::field);
        std::string fault;
        // The steps stop at the first fault. The fault names the step, counting from 1, and the
        // field's text at that point.
        for (std::size_t i = 0; i < row.steps.size() && fault.empty(); ++i) {
            const bool taken = perform(kadenzo, row.steps[i]);
            const std::wstring text = kadenzo.text(row.field);
            // A field with no places limit always fits.
            const bool fits = !limit->places || text.size() <= std::size_t(*limit->places);
            // Each character must occur in the entered text: with "12.5" entered, "21" passes and
            // "3" fails.
            const bool onlyEntered = std::ranges::all_of(
                text, [&](wchar_t c) { return entered.find(c) != std::wstring::npos; });
            if (!taken || !fits || !onlyEntered) {
                fault = "step " + std::to_string(i + 1) + (taken ? "" : " not taken") + ": \"" +
                        toUtf8(text) + "\"";
            }
        }
        report.check("keys: undo and redo in " + std::string(row.name) +
                         " keep the field's places and what was entered",
                     fault.empty(), fault);
    }
    kadenzo.resetTexts();
}

// The virtual key of a key of the table, and whether it is the numeric keypad's.
std::pair<WORD, bool> virtualKeyOf(Key key) {
    // Return and Enter are both VK_RETURN; only Enter is flagged as the numeric keypad's. A key
    // not named here gives {0, false}.
    switch (key) {
        case Key::Return:
            return {VK_RETURN, false};
        case Key::Enter:
            return {VK_RETURN, true};
        case Key::Space:
            return {VK_SPACE, false};
        case Key::Escape:
            return {VK_ESCAPE, false};
    }
    return {};
}

// A key pressed on a button shows the message of a press in a fresh window. Keys reach the
// program in order: once a character typed after a key is in its field, the key has been
// handled, and a key that pressed nothing left no message.
void checkButtonKeys(Report& report, const KadenzoProcess& kadenzo) {
    for (const ButtonKeyCase& row : buttonKeys()) {
        const auto [virtualKey, keypad] = virtualKeyOf(row.key);
        kadenzo.resetTexts();
        // A key that presses the button must show the press's message with the start texts, then
        // give the focus back to the button.
        if (row.presses) {
            kadenzo.focus(row.focus);
            kadenzo.pressKey(virtualKey, false, keypad);
            checkMessage(report, kadenzo, "keys: " + row.name, pressMessageAtStart(row.focus),
                         5000);
            report.check("keys: " + row.name + ": the button has the focus again",
                         kadenzo.waitForFocus(kadenzo.control(row.focus)), kadenzo.focusName());
            continue;
        }
        // Otherwise the field is emptied, the key pressed and a 7 typed. The text must then be
        // exactly "7", so a key that added a character of its own fails.
        kadenzo.setText(row.focus, L"");
        kadenzo.focus(row.focus);
        kadenzo.pressKey(virtualKey, false, keypad);
        kadenzo.typeCharacters(L"7");
        // Looks for a message for 300 ms.
        HWND box = kadenzo.messageBox(300);
        const bool nothing = box == nullptr && kadenzo.text(row.focus) == L"7" &&
                             kadenzo.focused() == kadenzo.control(row.focus);
        report.check("keys: " + row.name + " presses nothing", nothing,
                     box != nullptr
                         ? "a message appeared"
                         : kadenzo.focusName() + " \"" + toUtf8(kadenzo.text(row.focus)) + "\"");
        if (box != nullptr) {
            kadenzo.close(box);
        }
    }
    kadenzo.resetTexts();
}

// Task Manager's "End task" sends WM_CLOSE while a message box of a press is open: the program
// ends as if closed normally, with nothing of the press carried out on the gone window. Each
// kind of message once, in a program of its own, as the close ends it.
void checkClosedWhileMessageShown(Report& report, const wchar_t* program) {
    constexpr DWORD endTimeoutMs = 10000;
    std::vector<MessageIcon> kindsSeen;
    for (const PressCase& row : pressCases()) {
        // Rows without a message are skipped, and each icon is tried once.
        if (!row.message || std::ranges::find(kindsSeen, row.message->icon) != kindsSeen.end()) {
            continue;
        }
        // The kind counts as tried before the program starts, so a failed start does not make the
        // next row of that kind try again.
        kindsSeen.push_back(row.message->icon);
        const std::string name = "closed while \"" + std::string(row.name) + "\" shows its " +
                                 iconName(row.message->icon);
        // Each kind gets a fresh program, since the close ends it.
        const KadenzoProcess kadenzo(program);
        if (!report.check(name + ": Kadenzo.exe starts", kadenzo.started())) {
            continue;
        }
        const SectionControls& section = sectionOf(row.button);
        for (std::size_t i = 0; i < section.inputs.size(); ++i) {
            kadenzo.setText(section.inputs[i], toWide(row.typed[i]));
        }
        kadenzo.click(row.button);
        if (!report.check(name + ": message shown", kadenzo.messageBox(5000) != nullptr)) {
            continue;
        }
        // WM_CLOSE goes to the main window while the message box is still open.
        PostMessageW(kadenzo.window(), WM_CLOSE, 0, 0);
        // An empty result means the program was still running when the 10 s were up.
        const std::optional<DWORD> code = kadenzo.exitCode(endTimeoutMs);
        report.check(name + ": program ends with exit code 0", code == 0U,
                     code ? "exit code " + std::to_string(*code) : "still running");
    }
    // A warning and an error: two kinds of message.
    report.check("closed while a message shows: a warning and an error tried",
                 kindsSeen.size() == 2, std::to_string(kindsSeen.size()) + " kinds");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: window_e2e <Kadenzo.exe>\n", stderr);
        return 2;
    }
    Report report;
    // One program serves every check but the last. Each check that changes texts resets them, so
    // the order below holds.
    const KadenzoProcess kadenzo(argv[1]);
    if (!report.check("Kadenzo.exe starts and shows its window", kadenzo.started())) {
        // Without a window no other check can run, and the report closes with one failure.
        return report.close();
    }
    checkWindow(report, kadenzo);
    checkStartTexts(report, kadenzo);
    checkPressCases(report, kadenzo);
    checkFocusCycle(report, kadenzo);
    checkMaximumLengths(report, kadenzo);
    checkUndoRedo(report, kadenzo);
    checkButtonKeys(report, kadenzo);
    // The last check starts its own programs from the path given, since closing one ends it.
    checkClosedWhileMessageShown(report, argv[1]);
    return report.close();
}
