#include "window/command_line.h"

#include <string>
#include <string_view>
#include <vector>

#include "window/command_line_reply.h"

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

constexpr char kUnexpectedArgument[] = "unexpected argument '%' (it takes none)";

// One line naming what is wrong; `problem` holds a '%' where `argument`
// goes.
int Refuse(std::string_view problem, const std::string& argument) {
    const std::size_t at = problem.find('%');
    CommandLineReply::Refuse("ringmark: " + std::string(problem.substr(0, at)) + argument +
                             std::string(problem.substr(at + 1)) + "; see 'ringmark --help'\n");
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv) {
    const std::vector<std::string> arguments = CommandLineReply::Arguments(argc, argv);
    const std::size_t count = arguments.size();
    for (std::size_t i = 1; i < count; ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            CommandLineReply::Answer(CommandLineReply::Help());
            return 0;
        }
        if (argument == "--version") {
            CommandLineReply::Answer(kVersion);
            return 0;
        }
        // "--" ends the options; the program takes no arguments after it
        // either (and Qt would read options there).
        if (argument == "--") {
            if (i + 1 < count) return Refuse(kUnexpectedArgument, arguments[i + 1]);
            break;
        }
        if (!argument.starts_with('-')) return Refuse(kUnexpectedArgument, argument);
        const ToolkitOption* option = FindToolkitOption(argument);
        if (!option) return Refuse("unknown option '%'", argument);
        if (option->takesValue && ++i == count) {
            return Refuse("option '%' needs a value", argument);
        }
    }
    return std::nullopt;
}

}  // namespace ringmark
