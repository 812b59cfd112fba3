#include "window/command_line.h"

#include <cstdio>
#include <string_view>

namespace ringmark {
namespace {

// The options QGuiApplication, QApplication and the X11 (xcb) platform take
// from the command line and remove before the program sees its arguments.
// Qt accepts each with one dash or two; "-style=NAME" and the other names
// ending in '=' carry their value in the same argument.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-reverse", false},
    {"-style", true},
    {"-style=", false},
    {"-stylesheet", true},
    {"-stylesheet=", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-qmljsdebugger=", false},
    // X11 only: Qt passes these on to the program on other platforms, where
    // they do nothing.
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-nograb", false},
    {"-dograb", false},
};

constexpr char kHelp[] =
    "Usage: ringmark [TOOLKIT-OPTION...]\n"
    "Turns the color bands of an axial resistor into its value: click each\n"
    "band's color in the window and read the value in ohm, kiloohm and\n"
    "megaohm, with its tolerance.\n"
    "\n"
    "  -h, --help       print this help and exit\n"
    "  --version        print the version and exit\n"
    "  --               end of the options (no argument may follow)\n"
    "\n"
    "The Qt toolkit's options are accepted, with one dash or two, among them:\n"
    "  -platform NAME[:OPTIONS]  the window system plugin (xcb, wayland)\n"
    "  -display DISPLAY          the X server to open the window on\n"
    "  -geometry [WxH][+-X+-Y]   where to put the window (X11)\n"
    "  -style NAME, -reverse, -platformtheme NAME, -session ID, -name NAME,\n"
    "  -title TITLE, -qwindowgeometry, -qwindowtitle, -qwindowicon, -icon,\n"
    "  -stylesheet FILE, -plugin, -platformpluginpath, -visual, -nograb,\n"
    "  -dograb, -widgetcount, -testability\n"
    "\n"
    "Full documentation: man ringmark\n"
    "Report bugs to the bug tracker of the distribution the program came from\n"
    "(on Debian: reportbug ringmark).\n";

constexpr char kVersion[] =
    "ringmark " RINGMARK_VERSION
    "\n"
    "Copyright (C) 2026 The Ringmark developers\n"
    "License MIT: you may use, copy, change and pass on this program under the\n"
    "terms of the MIT license. There is NO WARRANTY, to the extent permitted by law.\n";

// The matching option, with a leading "--" read as "-", as Qt reads it.
const ToolkitOption* FindToolkitOption(std::string_view argument) {
    if (argument.starts_with("--")) argument.remove_prefix(1);
    for (const ToolkitOption& option : kToolkitOptions) {
        const bool attached = option.name.ends_with('=');
        if (attached ? argument.starts_with(option.name) : argument == option.name) return &option;
    }
    return nullptr;
}

constexpr char kUnexpectedArgument[] = "ringmark: unexpected argument '%s' (it takes none)";

int Refuse(const char* format, const char* argument) {
    std::fprintf(stderr, format, argument);
    std::fputs("; see 'ringmark --help'\n", stderr);
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::fputs(kVersion, stdout);
            return 0;
        }
        // "--" ends the options; the program takes no arguments after it
        // either (and Qt would read options there).
        if (argument == "--") {
            if (i + 1 < argc) return Refuse(kUnexpectedArgument, argv[i + 1]);
            break;
        }
        if (!argument.starts_with('-')) {
            return Refuse(kUnexpectedArgument, argv[i]);
        }
        const ToolkitOption* option = FindToolkitOption(argument);
        if (!option) return Refuse("ringmark: unknown option '%s'", argv[i]);
        if (option->takesValue && ++i == argc) {
            return Refuse("ringmark: option '%s' needs a value", argv[i - 1]);
        }
    }
    return std::nullopt;
}

}  // namespace ringmark
