#include "window/linux/session_bus_address.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace ringmark {

namespace {

// The bus systemd (or dbus-user-session) gives each user: found by D-Bus
// itself when the address is not set, where it is a socket of the user's.
bool RuntimeDirectoryHoldsBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat socket {};
    const std::string path = std::string(runtime) + "/bus";
    return stat(path.c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode) &&
           socket.st_uid == geteuid();
}

}  // namespace

void SessionBusAddress::StartNoBusOfOwn() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address && *address) || RuntimeDirectoryHoldsBus()) return;
    // libdbus and GLib alike refuse this address at once, with no attempt
    // to launch a bus (newer D-Bus versions know it by this name).
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace ringmark
