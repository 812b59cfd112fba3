/*
 * Gives the Linux build's command-line replies: the arguments as strings, the help text, and the
 * writing of answers to standard output and refusals to standard error. Both writers pass bytes
 * through unchanged.
 */
#include "window/command_line_reply.h"

#include <cstdio>

namespace ringmark {

// Copies every argv entry, the program name in argv[0] included, into its own std::string; an argc
// of 0 gives an empty list.
std::vector<std::string> CommandLineReply::Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

// A string literal, so the pointer stays valid for the whole run; it ends in a newline, so Answer
// can print it as it is.
const char* CommandLineReply::Help() {
    return "Usage: ringmark [TOOLKIT-OPTION...]\n"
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
}

// fwrite writes exactly text.size() bytes, so '%' signs or embedded NULs print as they are and no
// newline is added.
void CommandLineReply::Answer(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Writes only the bytes given, adding no newline, so `line` must carry its own.
void CommandLineReply::Refuse(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace ringmark
