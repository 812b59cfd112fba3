// ringmark-snapshot: writes a PNG of the window, after optional clicks on
// named controls, for visual checks and the README picture.
//
//   ringmark-snapshot [-platform offscreen] OUT.png [CONTROL...]
//
// CONTROL is an object name such as Color114, NoneColor or Reset_BTN.

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>

#include "window/application.h"
#include "window/main_window.h"
#include "window/runtime_directory_stand_in.h"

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
    ringmark::RuntimeDirectoryStandIn runtimeDirectory;
    QApplication app(argc, argv);
    runtimeDirectory.Restore();
    ringmark::ConfigureApplication();
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty() || !args.first().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        err << "usage: ringmark-snapshot OUT.png [CONTROL...]\n";
        return 2;
    }

    ringmark::MainWindow window;
    window.show();
    QApplication::processEvents();
    for (const QString& name : args.mid(1)) {
        auto* target = window.findChild<QWidget*>(name);
        if (!target) {
            err << "no control named " << name << "\n";
            return 1;
        }
        Click(target);
    }
    QApplication::processEvents();

    if (!window.grab().save(args.first())) {
        err << "could not write " << args.first() << "\n";
        return 1;
    }
    return 0;
}
