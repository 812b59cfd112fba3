#include "window/desktop_session.h"

#include <QApplication>

#include "window/main_window.h"

namespace ringmark {

// Windows needs nothing around the toolkit's start, and places a window
// where the program puts it.
struct DesktopSession::Platform {};

DesktopSession::DesktopSession(int&, char**) {}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Started() {}

void DesktopSession::Abandon() {}

const char* DesktopSession::Displays() { return "the Windows desktop"; }

int DesktopSession::Run(MainWindow& window) {
    window.CenterOnScreen();
    window.show();
    return QApplication::exec();
}

}  // namespace ringmark
