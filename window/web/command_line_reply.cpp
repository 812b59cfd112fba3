#include "window/command_line_reply.h"

#include <cstdio>

namespace ringmark {

// In the browser the page starts the program with its name alone; what it
// would answer to options goes to the browser's console, where a developer
// looking at the page reads it.

std::vector<std::string> CommandLineReply::Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}

const char* CommandLineReply::Help() {
    return "Usage: ringmark\n"
           "Turns the color bands of an axial resistor into its value: click each\n"
           "band's color in the window and read the value in ohm, kiloohm and\n"
           "megaohm, with its tolerance.\n"
           "\n"
           "In the browser the page starts the program; it takes no options.\n";
}

void CommandLineReply::Answer(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void CommandLineReply::Refuse(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace ringmark
