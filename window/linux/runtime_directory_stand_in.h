#pragma once

#include <QByteArray>
#include <QString>

namespace ringmark {

// While the QApplication is made, Qt (6.4, checking for a Flatpak sandbox)
// asks for the user's runtime directory. Without XDG_RUNTIME_DIR (sudo, su,
// ssh -X, containers), or with one that is not the user's private
// directory, it warns on stderr and creates $TMPDIR/runtime-USER. The
// program keeps nothing there, so for that moment this points
// XDG_RUNTIME_DIR at an existing private directory of the user's (its
// /run/user/UID, or a home only it can enter), or where there is none at an
// empty one of its own that is removed again. Made just before the
// QApplication; Restore() right after it puts the environment back.
class RuntimeDirectoryStandIn {
  public:
    RuntimeDirectoryStandIn();
    ~RuntimeDirectoryStandIn();
    RuntimeDirectoryStandIn(const RuntimeDirectoryStandIn&) = delete;
    RuntimeDirectoryStandIn& operator=(const RuntimeDirectoryStandIn&) = delete;

    void Restore();

  private:
    bool active_ = false;
    bool wasSet_ = false;
    QByteArray original_;
    QString ownDirectory_;  // created here, removed by Restore()
};

}  // namespace ringmark
