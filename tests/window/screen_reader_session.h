#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

typedef struct _AtspiAccessible AtspiAccessible;

namespace ringmark::testing {

// The program as a screen reader meets it on a desktop: a private X server
// (Xvfb, display number chosen by itself), a D-Bus session bus, the
// accessibility bus that at-spi-bus-launcher starts beside it (told that a
// screen reader runs, as Orca tells it on a real desktop), and the program.
// This process talks to the accessibility bus itself, through libatspi.
//
// Everything is started here and ended here. The process adopts what its
// children leave behind (the accessibility bus daemon, the registry it
// activates), so Stop can wait for every one of them and name any that would
// outlive the session.
class ScreenReaderSession {
  public:
    // Starts everything and waits until the program's window is on the
    // accessibility bus. Throws std::runtime_error, with the logs of the
    // pieces, when something does not come up.
    explicit ScreenReaderSession(const std::string& program);
    ~ScreenReaderSession();

    ScreenReaderSession(const ScreenReaderSession&) = delete;
    ScreenReaderSession& operator=(const ScreenReaderSession&) = delete;

    // The program's application object on the accessibility bus.
    AtspiAccessible* Application() const { return application_; }

    // Closes the program's window the way a title bar's close button does
    // (WM_DELETE_WINDOW) and waits for the program to end. Returns how it
    // ended, as "exit 0", "exit 23" or "signal 9", with its output after any
    // other than "exit 0".
    std::string CloseWindow();

    // Leaves the accessibility bus, ends the buses and the X server, and
    // waits for every process the session started, directly or not. Returns
    // the processes that were still running after a grace period (then
    // killed), as "pid command"; empty when everything ended by itself.
    std::vector<std::string> Stop();

  private:
    pid_t Spawn(const std::vector<std::string>& argv, const std::string& log, int keepFd = -1);
    std::string ReadLine(int fd, pid_t writer, const char* what);
    void WaitForBusName(const char* name);
    void FindApplication();
    std::string Logs() const;

    std::string dir_;  // private runtime folder: logs, XDG_RUNTIME_DIR
    std::vector<std::string> environment_;
    std::string display_;
    std::string sessionBus_;
    pid_t xserver_ = 0;
    pid_t sessionBusDaemon_ = 0;
    pid_t busLauncher_ = 0;
    pid_t program_ = 0;
    bool atspiUp_ = false;
    AtspiAccessible* application_ = nullptr;
    bool stopped_ = false;
};

}  // namespace ringmark::testing
