#pragma once

#include <memory>

namespace ringmark {

class MainWindow;

// What the desktop the program runs on asks of it around the toolkit's
// start, and how the window is shown there. Each platform implements it in
// a folder of its own (window/linux, window/windows).
class DesktopSession {
  public:
    // Made with main's arguments before the QApplication: takes out of them
    // what the program reads itself instead of Qt.
    DesktopSession(int& argc, char** argv);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Right after the QApplication is made.
    void Started();
    // Puts back what the session changed, for a start that ends while the
    // QApplication is made: Qt's fatal errors end the program without
    // running destructors.
    static void Abandon();

    // Where this platform shows windows, for the message on a platform
    // that shows none ("an X11 or Wayland display").
    static const char* Displays();

    // Shows `window` as this desktop wants it (placed, framed) and runs
    // the event loop until it closes.
    int Run(MainWindow& window);

  private:
    struct Platform;
    std::unique_ptr<Platform> platform_;
};

}  // namespace ringmark
