/*
 * Starts a private desktop-like session for one program and tears it down again: Xvfb, a D-Bus
 * session bus, at-spi-bus-launcher and then the program run as forked children, with a filtered
 * environment and per-piece logs in a temporary folder. The constructor must go in this order
 * because Spawn copies environment_ at fork time, so each piece's address is added before the next
 * piece starts. ReadLine and WaitForBusName block until a piece is ready, and FindApplication
 * polls libatspi until the program's window, with controls in it, appears. Stop ends the children
 * in reverse start order, reaps the orphans this process adopts, names and kills any stragglers,
 * and removes the folder. The destructor calls Stop, and stopped_ keeps a second call from doing
 * anything.
 */
#include "tests/window/screen_reader_session.h"

#include <atspi/atspi.h>
#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// The process's own environment, which the constructor filters into environment_.
extern char** environ;

namespace ringmark::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous: the sanitizer build starts and answers several times slower.
constexpr auto kStartTimeout = 60s;
// How long End, CloseWindow and Stop's reaping wait before they give up on a child.
constexpr auto kEndTimeout = 20s;
constexpr auto kPoll = 50ms;

// Variables a developer's own desktop may have set, which would lead the
// program or this process to another display, bus or toolkit setting. The
// locale and time zone variables are passed on: the tests compute what the
// program must show in the same settings.
constexpr const char* kForeignVariables[] = {
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS",
    "QT_QPA_PLATFORM",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
    "QT_ACCESSIBILITY",
    "QT_SCALE_FACTOR",
    "XDG_RUNTIME_DIR",
    "GSETTINGS_BACKEND",
};

// Matches only a whole name followed by '='. For name "DISPLAY" (length 7), the entry "DISPLAY=:0"
// has '=' at index 7 and matches, while "DISPLAYS=x" does not. An entry shorter than the name
// fails strncmp first, so entry[length] is never read past its end.
bool IsForeign(const char* entry) {
    return std::any_of(std::begin(kForeignVariables), std::end(kForeignVariables),
                       [entry](const char* name) {
                           const std::size_t length = std::strlen(name);
                           return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
                       });
}

// CloseWindow compares against the exact text "exit 0" produced here.
std::string Describe(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Waits up to `limit` for the child `pid` to end; true with its status if it did.
bool AwaitChild(pid_t pid, int& status, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (true) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        // ECHILD means the pid is no longer a child to wait for, for example because it was
        // already reaped. That counts as not ended, and status is left untouched.
        if (ended == pid || (ended < 0 && errno == ECHILD)) return ended == pid;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPoll);
    }
}

// Asks a child to end, and makes sure it has ended.
void End(pid_t& pid) {
    // A pid of 0 marks a child that was never started or is already ended; kill(0, ...) would
    // signal the whole process group. Resetting pid to 0 at the end makes a repeated End do
    // nothing.
    if (pid <= 0) return;
    int status = 0;
    kill(pid, SIGTERM);
    if (!AwaitChild(pid, status, kEndTimeout)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = 0;
}

// This process's own children as "pid command", read from /proc.
std::vector<std::pair<pid_t, std::string>> Children() {
    std::vector<std::pair<pid_t, std::string>> children;
    const std::string self = std::to_string(getpid());
    // Entries without a readable stat file, such as non-process entries, fail getline and are
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (command) state ppid ...": the command may hold blanks.
        const std::size_t open = line.find('('), close = line.rfind(')');
        // The last ')' is used because the command itself may contain ')'. For "1234 (my prog) S
        // 999 ...", state is "S", parent is "999", and the pid is parsed from "1234 ".
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state, parent;
        rest >> state >> parent;
        if (parent == self)
            children.emplace_back(std::stoi(line.substr(0, open)),
                                  line.substr(open + 1, close - open - 1));
    }
    return children;
}

// With only_if_exists set to 0 the server creates the atom if needed; a failed reply yields
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The 32-bit values of a window's property.
std::vector<std::uint32_t> Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    // Reads at most 64 32-bit units and keeps values only when the format is 32. The value length
    // is in bytes, so a 3-atom WM_PROTOCOLS (12 bytes) gives 3 values.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Asks every window of the process `program` to close, as a window
// manager's close button does. Returns how many windows were asked.
int SendDeleteWindow(const std::string& display, pid_t program) {
    int screen = 0;
    // xcb_connect returns a connection object even on failure, which is why xcb_disconnect below
    // runs in both cases.
    xcb_connection_t* x = xcb_connect(display.c_str(), &screen);
    int sent = 0;
    if (!xcb_connection_has_error(x)) {
        const xcb_atom_t protocols = Atom(x, "WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = Atom(x, "WM_DELETE_WINDOW");
        const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
        const xcb_window_t* windows = tree ? xcb_query_tree_children(tree) : nullptr;
        const int count = tree ? xcb_query_tree_children_length(tree) : 0;
        // Only the root's direct children are examined. A window is sent the message only when its
        // _NET_WM_PID equals program and its WM_PROTOCOLS lists WM_DELETE_WINDOW.
        for (int i = 0; i < count; ++i) {
            const std::vector<std::uint32_t> pid = Property(x, windows[i], pidAtom);
            const std::vector<std::uint32_t> accepts = Property(x, windows[i], protocols);
            if (pid.empty() || pid[0] != static_cast<std::uint32_t>(program) ||
                std::find(accepts.begin(), accepts.end(), deleteWindow) == accepts.end())
                continue;
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = windows[i];
            message.type = protocols;
            message.data.data32[0] = deleteWindow;
            message.data.data32[1] = XCB_CURRENT_TIME;
            // An event mask of 0 delivers the message to the client that created the window.
            xcb_send_event(x, 0, windows[i], XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&message));
            ++sent;
        }
        std::free(tree);
        // Queued requests must be flushed, or the sent events may never reach the server before
        // the disconnect.
        xcb_flush(x);
    }
    xcb_disconnect(x);
    return sent;
}

}  // namespace

ScreenReaderSession::ScreenReaderSession(const std::string& program) {
    // Orphans of the children (the accessibility bus daemon, the registry)
    // become this process's children, so Stop can reap and count them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
    char dir[] = "/tmp/ringmark-screen-reader-XXXXXX";
    if (!mkdtemp(dir)) throw std::runtime_error("cannot make a private folder");
    dir_ = dir;

    for (char** entry = environ; *entry; ++entry) {
        if (!IsForeign(*entry)) environment_.emplace_back(*entry);
    }
    // Settings from memory, not from the developer's own desktop profile.
    environment_.insert(environment_.end(),
                        {"XDG_RUNTIME_DIR=" + dir_, "GSETTINGS_BACKEND=memory"});
    // From here on, any failure stops whatever already started and rethrows with the logs.
    try {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        // -displayfd makes Xvfb choose a free display and write its number and a newline to that
        // descriptor; "1\n" becomes ":1".
        xserver_ = Spawn({XVFB, "-displayfd", std::to_string(ready[1]), "-screen", "0",
                          "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                         "xvfb.log", ready[1]);
        // The parent closes its write end so Xvfb holds the only one; if Xvfb dies, read sees end
        // of file and ReadLine throws.
        close(ready[1]);
        display_ = ":" + ReadLine(ready[0], xserver_, "Xvfb's display number");
        close(ready[0]);
        environment_.push_back("DISPLAY=" + display_);

        if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        // --print-address writes the bus address as one line to the given descriptor.
        sessionBusDaemon_ = Spawn(
            {DBUS_DAEMON, "--session", "--nofork", "--print-address=" + std::to_string(ready[1])},
            "session-bus.log", ready[1]);
        close(ready[1]);
        sessionBus_ = ReadLine(ready[0], sessionBusDaemon_, "the session bus address");
        close(ready[0]);
        environment_.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus_);

        // As a desktop session starts it, and as a running screen reader
        // leaves it: the bus's status says a screen reader is on, which is
        // what makes toolkits publish their accessible trees.
        busLauncher_ = Spawn({AT_SPI_BUS_LAUNCHER, "--launch-immediately", "--screen-reader=1"},
                             "accessibility-bus.log");
        // The accessibility bus must be registered before the program starts, so its toolkit finds
        // it.
        WaitForBusName("org.a11y.Bus");

        program_ = Spawn({program}, "program.log");

        // This process's libatspi finds the accessibility bus through the session bus. Removing
        // AT_SPI_BUS_ADDRESS keeps an inherited address from taking precedence.
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", sessionBus_.c_str(), 1);
        unsetenv("AT_SPI_BUS_ADDRESS");
        atspi_set_timeout(20000, 20000);
        // atspi_init returns nonzero when libatspi is already initialized in this process.
        if (atspi_init() != 0) throw std::runtime_error("libatspi was already set up");
        atspiUp_ = true;
        FindApplication();
    } catch (const std::exception& error) {
        // Logs are read before Stop, since Stop deletes the folder that holds them.
        const std::string logs = Logs();
        Stop();
        throw std::runtime_error(std::string(error.what()) + "\n" + logs);
    }
}

ScreenReaderSession::~ScreenReaderSession() { Stop(); }

pid_t ScreenReaderSession::Spawn(const std::vector<std::string>& argv, const std::string& log,
                                 int keepFd) {
    // The argument and environment arrays are built before fork, so the child only calls prctl,
    // dup2, fcntl and execve. argv[0] must be a full path, because execve does not search PATH.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& entry : environment_) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);

    const int output =
        open((dir_ + "/" + log).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // A test run that is cut short (a crash, a time-out) still takes its
        // X server, buses and program with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, the death signal would never come, so the
        // child quits instead.
        if (getppid() != parent) _exit(127);
        // dup2 clears close-on-exec on 0, 1 and 2. Clearing it on keepFd makes that descriptor the
        // only extra one to survive exec.
        dup2(input, 0);
        dup2(output, 1);
        dup2(output, 2);
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        execve(args[0], args.data(), env.data());
        // A failed exec shows up only later, as "exit 127" from waitpid.
        _exit(127);
    }
    close(output);
    close(input);
    if (pid < 0) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

// Reads one byte at a time so nothing past the newline is consumed. Each empty 100 ms poll checks
// whether the writer has ended, which turns a crash into a precise error instead of a long wait.
std::string ScreenReaderSession::ReadLine(int fd, pid_t writer, const char* what) {
    std::string line;
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            int status = 0;
            if (waitpid(writer, &status, WNOHANG) == writer)
                throw std::runtime_error(std::string(what) + ": its program ended, " +
                                         Describe(status));
            continue;
        }
        char c = 0;
        // End of file or a read error ends the loop and leads to the "no ..." error.
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    throw std::runtime_error(std::string("no ") + what);
}

void ScreenReaderSession::WaitForBusName(const char* name) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection can be closed here without touching any shared connection.
    // dbus_bus_register must succeed before bus methods such as name-owner queries work.
    DBusConnection* bus = dbus_connection_open_private(sessionBus_.c_str(), &error);
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    if (!bus) {
        const std::string message = error.message ? error.message : "no connection";
        dbus_error_free(&error);
        throw std::runtime_error("session bus: " + message);
    }
    bool owned = false;
    const auto deadline = Clock::now() + kStartTimeout;
    while (!owned && Clock::now() < deadline) {
        owned = dbus_bus_name_has_owner(bus, name, nullptr);
        if (!owned) std::this_thread::sleep_for(kPoll);
    }
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    if (!owned) throw std::runtime_error(std::string("nobody took the bus name ") + name);
}

// Each round first checks whether the program has died, then looks among the desktop's
// applications for the one with the program's pid.
void ScreenReaderSession::FindApplication() {
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline) {
        int status = 0;
        if (waitpid(program_, &status, WNOHANG) == program_) {
            program_ = 0;
            throw std::runtime_error("the program ended at start-up, " + Describe(status));
        }
        AtspiAccessible* desktop = atspi_get_desktop(0);
        const int count = desktop ? atspi_accessible_get_child_count(desktop, nullptr) : 0;
        for (int i = 0; i < count && !application_; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
            if (!app) continue;
            // Ready once its window is there with the controls inside it.
            AtspiAccessible* window = nullptr;
            // The program counts as found only once its first child, the window, has children of
            // its own. An application object on its own is not yet usable by the tests.
            if (atspi_accessible_get_process_id(app, nullptr) == static_cast<guint>(program_))
                window = atspi_accessible_get_child_at_index(app, 0, nullptr);
            if (window && atspi_accessible_get_child_count(window, nullptr) > 0) {
                // Ownership of the reference moves to application_; clearing app keeps it from
                // being released below.
                application_ = app;
                app = nullptr;
            }
            if (window) g_object_unref(window);
            if (app) g_object_unref(app);
        }
        if (desktop) g_object_unref(desktop);
        if (application_) {
            // Every read goes to the program: texts and names change.
            atspi_accessible_set_cache_mask(application_, ATSPI_CACHE_NONE);
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
    throw std::runtime_error("the program's window did not appear on the accessibility bus");
}

std::string ScreenReaderSession::CloseWindow() {
    // A program_ of 0 means the program was already closed or was found dead at start-up.
    if (program_ <= 0) return "not running";
    int status = 0;
    std::string outcome;
    bool ended = waitpid(program_, &status, WNOHANG) == program_;
    if (ended) {
        outcome = "ended before its window was closed, " + Describe(status);
    } else if (SendDeleteWindow(display_, program_) == 0) {
        outcome = "no window of the program takes WM_DELETE_WINDOW";
    } else if ((ended = AwaitChild(program_, status, kEndTimeout))) {
        outcome = Describe(status);
    } else {
        outcome = "still running after its window was closed";
    }
    // Every outcome except a clean end after the close request leads to SIGKILL, including the
    // case where no window accepted the request.
    if (!ended) {
        kill(program_, SIGKILL);
        waitpid(program_, &status, 0);
    }
    // Clearing program_ makes Stop's End(program_) skip it.
    program_ = 0;
    // For example, "exit 23" is followed by the program's whole log.
    if (outcome != "exit 0") {
        std::ifstream log(dir_ + "/program.log");
        outcome += "\n" + std::string(std::istreambuf_iterator<char>(log), {});
    }
    return outcome;
}

std::vector<std::string> ScreenReaderSession::Stop() {
    // Only the first call does work, so the destructor after an explicit Stop, or after a failed
    // constructor, is harmless.
    if (stopped_) return {};
    stopped_ = true;
    if (application_) g_object_unref(application_);
    application_ = nullptr;
    // libatspi is shut down before the buses it talks to go away.
    if (atspiUp_) atspi_exit();
    atspiUp_ = false;

    // The program first, the X server last: each piece sees the ones it
    // talks to go away in the order a desktop session ends.
    End(program_);
    End(busLauncher_);
    End(sessionBusDaemon_);
    End(xserver_);

    // What the children started and left behind ends with their buses.
    std::vector<std::string> strays;
    const auto deadline = Clock::now() + kEndTimeout;
    while (true) {
        int status = 0;
        // waitpid(-1) also reaps adopted orphans. The loop repeats immediately while children keep
        // ending, and ECHILD means none are left.
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended > 0) continue;
        if (ended < 0 && errno == ECHILD) break;
        if (Clock::now() > deadline) {
            // Once the grace period is over, whatever /proc still lists as a child is recorded as
            // "pid command" and killed.
            for (const auto& [pid, command] : Children()) {
                strays.push_back(std::to_string(pid) + " " + command);
                kill(pid, SIGKILL);
            }
            while (waitpid(-1, &status, 0) > 0) {
            }
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    std::error_code ignored;
    // The error_code overload keeps a removal failure from throwing, since Stop runs from the
    // destructor.
    std::filesystem::remove_all(dir_, ignored);
    return strays;
}

// Each non-empty log is added under a "--- name" header; a missing file reads as empty and is
// skipped.
std::string ScreenReaderSession::Logs() const {
    std::string logs;
    for (const char* name :
         {"xvfb.log", "session-bus.log", "accessibility-bus.log", "program.log"}) {
        std::ifstream log(dir_ + "/" + name);
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        if (!text.empty()) logs += std::string("--- ") + name + "\n" + text + "\n";
    }
    return logs;
}

}  // namespace ringmark::testing
