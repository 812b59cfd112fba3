#include "window/desktop_session.h"

#include <QApplication>
#include <QFontDatabase>

#include "window/main_window.h"
#include "window/web/accessible_mirror.h"
#include "window/web/first_paint_notice.h"
#include "window/web/page_scale.h"

namespace ringmark {

// In the browser the page is the window's desktop: its canvas is Qt's
// screen, sized to the window by the page, which also shows the title and
// icon and scales the canvas to fit a smaller screen.
struct DesktopSession::Platform {};

DesktopSession::DesktopSession(int&, char**) {}

DesktopSession::~DesktopSession() = default;

void DesktopSession::Started() {
    // A page may use no font of the system's: the design's face comes
    // with the program (window/CMakeLists.txt).
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSansNarrow-Regular.ttf"));
    PageScale::ApplyInitial();
}

void DesktopSession::Abandon() {}

const char* DesktopSession::Displays() { return "a web browser"; }

int DesktopSession::Run(MainWindow& window) {
    // The page frames the window. Qt's own frame in the browser would put
    // a title bar with a maximize button into the canvas.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Shown as it is, not as the browser platform shows windows (full
    // screen), and kept in the middle of the canvas at the page's scale.
    window.CenterOnScreen();
    window.setVisible(true);
    new PageScale(&window);
    NoticeFirstPaint(&window);
    new AccessibleMirror(&window);
    return QApplication::exec();
}

}  // namespace ringmark
