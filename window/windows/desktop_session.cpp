#include "window/desktop_session.h"

#include <windows.h>

#include <QApplication>

#include "window/main_window.h"

namespace ringmark {

namespace {

// While its window is open the program holds a mutex of this name and marks
// the window with a property of the same name: the installer and the
// uninstaller find a running Ringmark by the one and close it by the other,
// as its close button does, before they replace or remove its files.
constexpr wchar_t kRunningName[] = L"" RINGMARK_RUNNING_NAME;

}  // namespace

// Windows needs nothing around the toolkit's start, and places a window
// where the program puts it.
struct DesktopSession::Platform {};

DesktopSession::DesktopSession(int&, char**) {}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Started() {}

void DesktopSession::Abandon() {}

const char* DesktopSession::Displays() { return "the Windows desktop"; }

int DesktopSession::Run(MainWindow& window) {
    // Never closed here: it lasts as long as the process.
    CreateMutexW(nullptr, FALSE, kRunningName);
    window.CenterOnScreen();
    // Marked before it shows: whoever sees the window can close it. Its
    // first drawing may take a while (fonts are looked up then), and an
    // update started meanwhile would otherwise find a running program with
    // no window to ask.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    SetPropW(handle, kRunningName, GetModuleHandleW(nullptr));
    window.show();
    const int status = QApplication::exec();
    RemovePropW(handle, kRunningName);
    return status;
}

}  // namespace ringmark
