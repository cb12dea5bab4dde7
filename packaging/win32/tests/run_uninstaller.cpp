// Runs the uninstaller as Apps & features entry names it, the way others start it:
//
//   run_uninstaller quiet <HKCU|HKLM>   runs QuietUninstallString as a package manager does and
//                                       ends with the exit code it got;
//   run_uninstaller cancel <HKCU|HKLM>  runs UninstallString in place for InstallLocation (so
//                                       that the window is this process's child), confirms, and
//                                       answers Cancel when asked to close a running Kadenzo;
//                                       prints the page's title and subtitle then, and ends with
//                                       the uninstaller's exit code.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "win32/utf8_text.hpp"

namespace {

constexpr DWORD timeoutMs = 30000;
constexpr DWORD pollMs = 50;
// The dialog ids of an NSIS window: its Next button (here Uninstall), and the Modern UI header's
// title and subtitle.
constexpr int nextButtonId = 1;
constexpr int headerTitleId = 1037;
constexpr int headerSubtitleId = 1038;

std::optional<std::wstring> uninstallValue(HKEY root, const wchar_t* name) {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kadenzo";
    std::wstring value(1024, L'\0');
    auto bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(bytes / sizeof(wchar_t) - 1);
    return value;
}

// The visible dialog of the process other than `besides`, looked for until `timeoutMs`.
HWND dialogOf(DWORD processId, HWND besides) {
    struct Search {
        DWORD processId;
        HWND besides;
        HWND found;
    } search{processId, besides, nullptr};
    for (DWORD waited = 0; search.found == nullptr && waited < timeoutMs; waited += pollMs) {
        Sleep(pollMs);
        EnumWindows(
            [](HWND window, LPARAM parameter) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(parameter);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                std::wstring name(16, L'\0');
                name.resize(GetClassNameW(window, name.data(), static_cast<int>(name.size())));
                if (owner == search.processId && window != search.besides && name == L"#32770" &&
                    IsWindowVisible(window)) {
                    search.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

// Waits until the control is enabled, as NSIS enables its Next button once a page is done.
bool waitUntilEnabled(HWND control) {
    for (DWORD waited = 0; waited < timeoutMs; waited += pollMs) {
        if (IsWindowEnabled(control)) {
            return true;
        }
        Sleep(pollMs);
    }
    return false;
}

std::optional<DWORD> exitCodeOf(const PROCESS_INFORMATION& process) {
    DWORD code = 1;
    const bool ended = WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? std::optional(code) : std::nullopt;
}

std::optional<PROCESS_INFORMATION> start(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "Cannot start %s (error %lu)\n", kadenzo::toUtf8(commandLine).c_str(),
                     GetLastError());
        return std::nullopt;
    }
    return process;
}

int quiet(HKEY root) {
    const std::optional<std::wstring> commandLine = uninstallValue(root, L"QuietUninstallString");
    if (!commandLine) {
        std::fputs("No QuietUninstallString\n", stderr);
        return 100;
    }
    const std::optional<PROCESS_INFORMATION> process = start(*commandLine);
    if (!process) {
        return 100;
    }
    const std::optional<DWORD> code = exitCodeOf(*process);
    if (!code) {
        std::fputs("The uninstaller did not end\n", stderr);
        return 100;
    }
    return static_cast<int>(*code);
}

int cancel(HKEY root) {
    const std::optional<std::wstring> program = uninstallValue(root, L"UninstallString");
    const std::optional<std::wstring> folder = uninstallValue(root, L"InstallLocation");
    if (!program || !folder) {
        std::fputs("No UninstallString or InstallLocation\n", stderr);
        return 100;
    }
    const std::optional<PROCESS_INFORMATION> process = start(*program + L" _?=" + *folder);
    if (!process) {
        return 100;
    }
    HWND window = dialogOf(process->dwProcessId, nullptr);
    HWND next = GetDlgItem(window, nextButtonId);
    if (window == nullptr || !waitUntilEnabled(next)) {
        std::fputs("The uninstaller showed no page\n", stderr);
        TerminateProcess(process->hProcess, 100);
        return 100;
    }
    PostMessageW(next, BM_CLICK, 0, 0);
    HWND question = dialogOf(process->dwProcessId, window);
    if (question == nullptr) {
        std::fputs("The uninstaller did not ask to close Kadenzo\n", stderr);
        TerminateProcess(process->hProcess, 100);
        return 100;
    }
    PostMessageW(GetDlgItem(question, IDCANCEL), BM_CLICK, 0, 0);
    // A page that has stopped leaves by its Cancel button, which it enables then.
    HWND leave = GetDlgItem(window, IDCANCEL);
    if (!waitUntilEnabled(leave)) {
        std::fputs("The uninstaller did not stop\n", stderr);
        TerminateProcess(process->hProcess, 100);
        return 100;
    }
    std::printf("title: %s\nsubtitle: %s\n",
                kadenzo::toUtf8(kadenzo::textOf(GetDlgItem(window, headerTitleId))).c_str(),
                kadenzo::toUtf8(kadenzo::textOf(GetDlgItem(window, headerSubtitleId))).c_str());
    std::fflush(stdout);
    PostMessageW(leave, BM_CLICK, 0, 0);
    return static_cast<int>(exitCodeOf(*process).value_or(100));
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring mode = argc == 3 ? argv[1] : L"";
    const std::wstring rootName = argc == 3 ? argv[2] : L"";
    if ((mode != L"quiet" && mode != L"cancel") || (rootName != L"HKCU" && rootName != L"HKLM")) {
        std::fputs("Usage: run_uninstaller <quiet|cancel> <HKCU|HKLM>\n", stderr);
        return 100;
    }
    const HKEY root = rootName == L"HKCU" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    return mode == L"quiet" ? quiet(root) : cancel(root);
}
