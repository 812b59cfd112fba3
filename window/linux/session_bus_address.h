#pragma once

namespace ringmark {

// Where the environment names no D-Bus session bus (sudo, su, ssh -X, a
// script started outside the desktop) and none waits in the user's runtime
// directory, D-Bus's autolaunch would start a bus of the program's own on
// the X display: it writes ~/.dbus/session-bus/ and leaves a dbus-launch
// and a dbus-daemon running after the program ends, where dbus-x11 is
// installed. No screen reader is on a bus the program started itself, so
// it gains nothing; the program starts none and runs without a bus.
class SessionBusAddress {
  public:
    // Before anything connects to the session bus (before the
    // QApplication): names an address that is never reached when the
    // environment gives none and the runtime directory holds no bus.
    static void StartNoBusOfOwn();
};

}  // namespace ringmark
