// ringmark-snapshot: writes a PNG of the window, after optional clicks on
// named controls, for visual checks and the README picture.
//
//   ringmark-snapshot [-platform offscreen] OUT.png [CONTROL...]
//   ringmark-snapshot [-platform offscreen] --where CONTROL...
//
// CONTROL is an object name such as Color114, NoneColor or Reset_BTN.
// --where prints, for each control, its place inside the window's client
// area ("Color114 x y width height"), for tests that click the real program
// on a screen.

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>

#include "window/application.h"
#include "window/desktop_session.h"
#include "window/main_window.h"

namespace {

// A real press and release at the control's centre, as the mouse makes them.
void Click(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
    ringmark::ExitPlainlyWithoutDisplay(argc, argv);
    ringmark::DesktopSession session(argc, argv);
    QApplication app(argc, argv);
    session.Started();
    ringmark::ConfigureApplication();
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments().mid(1);
    const bool where = !args.isEmpty() && args.first() == QLatin1String("--where");
    if (args.isEmpty() ||
        (!where && !args.first().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))) {
        err << "usage: ringmark-snapshot OUT.png [CONTROL...]\n"
               "       ringmark-snapshot --where CONTROL...\n";
        return 2;
    }

    ringmark::MainWindow window;
    window.show();
    QApplication::processEvents();
    QTextStream out(stdout);
    for (const QString& name : args.mid(1)) {
        auto* target = window.findChild<QWidget*>(name);
        if (!target) {
            err << "no control named " << name << "\n";
            return 1;
        }
        if (where) {
            const QPoint at = target->mapTo(&window, QPoint(0, 0));
            out << name << ' ' << at.x() << ' ' << at.y() << ' ' << target->width() << ' '
                << target->height() << '\n';
        } else {
            Click(target);
        }
    }
    if (where) return 0;
    QApplication::processEvents();

    if (!window.grab().save(args.first())) {
        err << "could not write " << args.first() << "\n";
        return 1;
    }
    return 0;
}
