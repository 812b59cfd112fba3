#include "window/linux/runtime_directory_stand_in.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdlib>

namespace ringmark {
namespace {

// What Qt accepts as a runtime directory without a word: a directory (not
// a link to one) that belongs to the user and that only the user can use.
bool IsPrivateDirectory(const QByteArray& path) {
    struct stat info;
    return !path.isEmpty() && lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 07777) == S_IRWXU;
}

}  // namespace

RuntimeDirectoryStandIn* RuntimeDirectoryStandIn::current_ = nullptr;

RuntimeDirectoryStandIn::RuntimeDirectoryStandIn() {
    wasSet_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    original_ = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateDirectory(original_)) return;

    QByteArray name = QFile::encodeName(QDir::tempPath()) + "/ringmark-XXXXXX";
    if (!mkdtemp(name.data())) return;  // Qt says what it lacks
    directory_ = name;
    // A Wayland display named relative to the runtime directory
    // (WAYLAND_DISPLAY, or "wayland-0" where it is unset) is a socket there.
    // Setting WAYLAND_DISPLAY would change which platform Qt picks, so the
    // stand-in holds a link to the socket the user's directory has; where
    // the environment names no directory, it holds nothing and nothing is
    // found, as without it.
    const QByteArray display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                   ? QByteArray("wayland-0")
                                   : qgetenv("WAYLAND_DISPLAY");
    if (original_.startsWith('/') && !display.contains('/')) {
        display_ = directory_ + '/' + display;
        if (symlink((original_ + '/' + display).constData(), display_.constData()) != 0) {
            display_.clear();
        }
    }
    qputenv("XDG_RUNTIME_DIR", directory_);
    current_ = this;
}

RuntimeDirectoryStandIn::~RuntimeDirectoryStandIn() { Restore(); }

void RuntimeDirectoryStandIn::Restore() {
    if (current_ != this) return;
    current_ = nullptr;
    if (wasSet_) {
        qputenv("XDG_RUNTIME_DIR", original_);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (!display_.isEmpty()) unlink(display_.constData());
    rmdir(directory_.constData());
}

void RuntimeDirectoryStandIn::RestoreCurrent() {
    if (current_) current_->Restore();
}

}  // namespace ringmark
