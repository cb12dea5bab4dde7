#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/control_id.hpp"
#include "form/controls.hpp"
#include "form/effects.hpp"
#include "harness/win32/started_program.hpp"

// Kadenzo.exe started for a test, and what a user can do with its window: type, press, read, and
// answer its message boxes. Controls are found by their name and index in the control table.

namespace kadenzo::testing {

struct ShownMessage {
    std::wstring title;
    std::wstring text;
    std::optional<MessageIcon> icon;  // none when the box shows neither icon
};

class KadenzoProcess {
public:
    // Starts the program and waits until its window takes input; check `started()`.
    explicit KadenzoProcess(const wchar_t* program);
    ~KadenzoProcess();
    KadenzoProcess(const KadenzoProcess&) = delete;
    KadenzoProcess& operator=(const KadenzoProcess&) = delete;

    bool started() const { return window_ != nullptr; }
    HWND window() const { return window_; }

    // The control through the chain of frames that the table puts it in; nullptr if any is missing.
    HWND control(ControlId id) const;
    std::wstring text(ControlId id) const;
    std::vector<std::wstring> texts(const std::vector<ControlId>& ids) const;
    void setText(ControlId id, const std::wstring& text) const;
    // Every field back to the text it starts with.
    void resetTexts() const;

    // A click as the mouse makes it, without waiting for what follows.
    void click(ControlId button) const;
    // Keys as the keyboard sends them, to the window in the foreground. `keypad`: the numeric
    // keypad's key of that virtual key, such as its Enter.
    void pressKey(WORD virtualKey, bool shift = false, bool keypad = false) const;
    void typeCharacters(const std::wstring& characters) const;
    // Ctrl+V with `text` on the clipboard.
    void paste(const std::wstring& text) const;
    void putOnClipboard(const std::wstring& text) const;
    // Puts the focus on a control as a click would.
    void focus(ControlId id) const;

    // Keys as the keyboard sends them, to the window in the foreground, or a click of the left
    // mouse button at a point of the screen; each returns once the program has taken all of it,
    // whatever it opened on the way. False if the program did not take it in time.
    bool keyAndWait(WORD virtualKey, bool shift, bool control, bool keypad) const;
    bool typeAndWait(const std::wstring& characters) const;
    bool clickAndWait(POINT screenPoint) const;

    // Returns once the program has taken what was posted to it so far, or shows a message.
    void settle() const;
    HWND focused() const;
    // The name of the control that has the focus, as the table calls it.
    std::string focusName() const;
    // Waits until `control` has the focus, as key input reaches the program late; false if it
    // does not get it.
    bool waitForFocus(HWND control) const;
    // The selection of the focused text box: first and one past the last character.
    std::pair<DWORD, DWORD> selection(HWND textBox) const;

    // The message box the window shows, waiting up to `timeoutMs` for it; nullptr if none.
    HWND messageBox(DWORD timeoutMs) const;
    ShownMessage read(HWND box) const;
    // Presses the box's OK button; false if the box does not go away.
    bool close(HWND box) const;

    // The program's exit code once it ends by itself within `timeoutMs`; nothing if it does not.
    std::optional<DWORD> exitCode(DWORD timeoutMs) const;

private:
    void findControls();
    void send(const std::vector<INPUT>& inputs) const;
    bool sendAndWait(const std::vector<INPUT>& inputs) const;
    void waitForTyping() const;

    launch::StartedProgram program_;
    HWND window_ = nullptr;
    DWORD thread_ = 0;
    std::array<HWND, controls.size()> controls_{};  // by row of the control table
};

}  // namespace kadenzo::testing
