#pragma once

#include <optional>

namespace ringmark {

// Reads `ringmark`'s command line before the toolkit starts, so that it
// needs no display: --help and --version answer with their text, and an
// argument that is neither one of these nor one of Qt's own options gets
// one line refusing it, each where the platform shows them (on Linux
// stdout and stderr; see CommandLineReply). Returns the exit status where
// the program ends there; nothing where it goes on to open its window (Qt
// then takes its options from the same arguments).
std::optional<int> ReadCommandLine(int argc, char** argv);

}  // namespace ringmark
