#include "window/command_line_reply.h"

#include <windows.h>
// (after windows.h, which it needs)
#include <shellapi.h>

#include "model/windows/wide_text.h"

namespace ringmark {
namespace {

using windows::ToUtf8;
using windows::ToWide;

bool WriteToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = ToWide(text);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

// The text for a message box, which breaks lines to its own width: the
// lines of a paragraph, broken for a console's 80 columns, joined; blank
// lines and the indented lines of a list stay.
std::string Paragraphs(std::string_view text) {
    std::string joined(text);
    for (std::size_t i = 1; i + 1 < joined.size(); ++i) {
        if (joined[i] == '\n' && joined[i - 1] != '\n' && joined[i + 1] != '\n' &&
            joined[i + 1] != ' ') {
            joined[i] = ' ';
        }
    }
    return joined;
}

// A program of the Windows desktop gets no console of its own. Its text
// goes to the standard handle where one leads somewhere: a console, or a
// file or pipe it was redirected into (lines ending as Windows ends them).
// Started from cmd.exe or PowerShell without redirection, it has none, and
// the text goes to the console of the program that started it. Started
// from Explorer, a shortcut, or with a file dropped on it, there is no
// console at all, and a message box shows the text.
void Show(std::string_view text, DWORD handleId, UINT icon) {
    const HANDLE handle = GetStdHandle(handleId);
    DWORD mode = 0;
    if (handle && handle != INVALID_HANDLE_VALUE) {
        if (GetConsoleMode(handle, &mode)) {
            WriteToConsole(handle, text);
            return;
        }
        if (GetFileType(handle) != FILE_TYPE_UNKNOWN) {
            std::string lines;
            for (const char c : text) {
                if (c == '\n') lines += '\r';
                lines += c;
            }
            DWORD written = 0;
            WriteFile(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
            return;
        }
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool shown = console != INVALID_HANDLE_VALUE && WriteToConsole(console, text);
        if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
        FreeConsole();
        if (shown) return;
    }
    MessageBoxW(nullptr, ToWide(Paragraphs(text)).c_str(), L"Ringmark", MB_OK | icon);
}

}  // namespace

// Windows hands main() its arguments in the ANSI code page, which cannot
// spell every file name; the command line itself is in UTF-16, as Qt
// reads it too.
std::vector<std::string> CommandLineReply::Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

const char* CommandLineReply::Help() {
    return "Usage: ringmark [TOOLKIT-OPTION...]\n"
           "\n"
           "Turns the color bands of an axial resistor into its value: click each\n"
           "band's color in the window and read the value in ohm, kiloohm and\n"
           "megaohm, with its tolerance.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --               end of the options (no argument may follow)\n"
           "\n"
           "The Qt toolkit's options are accepted, with one dash or two, among them:\n"
           "  -platform windows:OPTIONS  options of Qt's Windows platform plugin\n"
           "  -style NAME, -reverse, -stylesheet FILE, -qwindowgeometry,\n"
           "  -qwindowtitle, -qwindowicon, -session ID, -plugin,\n"
           "  -platformpluginpath, -widgetcount, -testability\n"
           "\n"
           "Numbers, dates and times follow your regional settings, in\n"
           "Settings > Time & language > Region.\n"
           "Report bugs to the site you downloaded Ringmark from.\n";
}

void CommandLineReply::Answer(std::string_view text) {
    Show(text, STD_OUTPUT_HANDLE, MB_ICONINFORMATION);
}

void CommandLineReply::Refuse(std::string_view line) { Show(line, STD_ERROR_HANDLE, MB_ICONERROR); }

}  // namespace ringmark
