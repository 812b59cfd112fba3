#pragma once

namespace ringmark {

// Qt ends a program that cannot reach a display server with a fatal message
// about reinstalling it and a core dump. Call before the QApplication
// exists: until ConfigureApplication, Qt's messages are held back, and if
// Qt gives up, the program prints one plain line saying which display it
// tried and exits with status 1.
void ExitPlainlyWithoutDisplay();

// What both the program and the snapshot tool set up once the QApplication
// exists: names, the window style, and the held-back messages passed on.
void ConfigureApplication();

}  // namespace ringmark
