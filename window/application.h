#pragma once

namespace ringmark {

// Qt ends a program that cannot reach a display server with a fatal message
// about reinstalling it and a core dump. Call with main's arguments before
// the QApplication exists: until the event loop runs, Qt's messages are
// held back, and if Qt gives up, the program prints one plain line naming
// every display it tried and exits with status 1.
void ExitPlainlyWithoutDisplay(int argc, char** argv);

// What both the program and the snapshot tool set up once the QApplication
// exists: names and the window style. Held-back messages are passed on
// once the event loop runs.
void ConfigureApplication();

}  // namespace ringmark
