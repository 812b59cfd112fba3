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

RuntimeDirectoryStandIn::RuntimeDirectoryStandIn() {
    wasSet_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    original_ = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateDirectory(original_)) return;

    QByteArray standIn;
    for (const QByteArray& candidate :
         {QByteArray("/run/user/") + QByteArray::number(geteuid()), qgetenv("HOME")}) {
        if (IsPrivateDirectory(candidate)) {
            standIn = candidate;
            break;
        }
    }
    if (standIn.isEmpty()) {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/ringmark-XXXXXX";
        if (!mkdtemp(name.data())) return;  // Qt says what it lacks
        standIn = name;
        ownDirectory_ = QFile::decodeName(name);
    }
    qputenv("XDG_RUNTIME_DIR", standIn);
    active_ = true;
}

RuntimeDirectoryStandIn::~RuntimeDirectoryStandIn() { Restore(); }

void RuntimeDirectoryStandIn::Restore() {
    if (!active_) return;
    active_ = false;
    if (wasSet_) {
        qputenv("XDG_RUNTIME_DIR", original_);
    } else {
        qunsetenv("XDG_RUNTIME_DIR");
    }
    if (!ownDirectory_.isEmpty()) rmdir(QFile::encodeName(ownDirectory_).constData());
}

}  // namespace ringmark
