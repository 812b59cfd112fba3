#pragma once

#include <QByteArray>

namespace ringmark {

// While the QApplication is made, Qt (6.4, checking for a Flatpak sandbox)
// asks for the user's runtime directory. Without XDG_RUNTIME_DIR (sudo, su,
// ssh -X, containers), or with one that is not the user's private
// directory, it warns on stderr and creates $TMPDIR/runtime-USER. The
// program keeps nothing there, so for that moment this points
// XDG_RUNTIME_DIR at an empty private directory of its own, removed again
// by Restore(). The Wayland display is still found where the user's
// environment says. Made just before the QApplication; Restore() right
// after it puts the environment back.
class RuntimeDirectoryStandIn {
  public:
    RuntimeDirectoryStandIn();
    ~RuntimeDirectoryStandIn();
    RuntimeDirectoryStandIn(const RuntimeDirectoryStandIn&) = delete;
    RuntimeDirectoryStandIn& operator=(const RuntimeDirectoryStandIn&) = delete;

    void Restore();
    // For a start that ends while the QApplication is made: Qt's fatal
    // errors end the program without running destructors.
    static void RestoreCurrent();

  private:
    static RuntimeDirectoryStandIn* current_;
    bool wasSet_ = false;
    QByteArray original_;
    QByteArray directory_;  // the stand-in
    QByteArray display_;    // a link in it to the user's Wayland socket
};

}  // namespace ringmark
