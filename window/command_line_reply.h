#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringmark {

// What `ringmark`'s command line says on this platform and how it reaches
// the user there. Each platform implements it in a folder of its own
// (window/linux, window/windows).
class CommandLineReply {
  public:
    // The arguments main() was given, program name first, in UTF-8.
    static std::vector<std::string> Arguments(int argc, char** argv);

    // --help's text: the options that mean something on this platform,
    // where to read more and where to report bugs.
    static const char* Help();

    // --help's or --version's text, and a line refusing the command line,
    // shown where the user who started the program reads them.
    static void Answer(std::string_view text);
    static void Refuse(std::string_view line);
};

}  // namespace ringmark
