// Where the X11 window goes on a screen of several monitors: the monitor a
// window opens on, the one a -geometry corner counts on, and where the frame
// lands in its free part. The real program is tried on real X servers
// (window_under_x_test.sh); these are the choices those cannot stage, such
// as monitors with a gap between them or a pointer on neither.
#include <QTest>

#include "window/linux/frame_position.h"
#include "window/linux/monitor_layout.h"

using ringmark::FramePosition;
using ringmark::MonitorLayout;

namespace {

// Two monitors side by side, 1920x1080 and 1280x1024, the left one
// primary where `primary` says so, with a task bar of 26 pixels along
// the bottom of the screen.
MonitorLayout Desk(bool primary, QPoint pointer) {
    return MonitorLayout(QRect(0, 0, 3200, 1080),
                         {{QRect(0, 0, 1920, 1080), primary}, {QRect(1920, 0, 1280, 1024), false}},
                         QRect(0, 0, 3200, 1054), pointer);
}

FramePosition Position(const char* geometry) {
    return *geometry ? FramePosition::Parse(geometry).value() : FramePosition();
}

}  // namespace

class MonitorLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheMonitorTheDesktopNames_data();
    void opensOnTheMonitorTheDesktopNames();
    void freePartIsWhatPanelsLeave();
    void geometryCountsOnTheMonitorOfItsCorner_data();
    void geometryCountsOnTheMonitorOfItsCorner();
    void frameStaysWholeInTheArea_data();
    void frameStaysWholeInTheArea();
    void gravityPlacesTheFrameBeforeItIsKnown_data();
    void gravityPlacesTheFrameBeforeItIsKnown();
};

void MonitorLayoutTest::opensOnTheMonitorTheDesktopNames_data() {
    QTest::addColumn<bool>("primary");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("area");
    QTest::newRow("the primary one, the pointer elsewhere")
        << true << QPoint(2500, 500) << QRect(0, 0, 1920, 1054);
    QTest::newRow("none primary: the one with the pointer")
        << false << QPoint(2500, 500) << QRect(1920, 0, 1280, 1024);
    QTest::newRow("none primary, the pointer on none: the first")
        << false << QPoint(2500, 1060) << QRect(0, 0, 1920, 1054);
}

void MonitorLayoutTest::opensOnTheMonitorTheDesktopNames() {
    QFETCH(bool, primary);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, area);
    QCOMPARE(Desk(primary, pointer).OpeningArea(), area);
}

void MonitorLayoutTest::freePartIsWhatPanelsLeave() {
    // A work area that misses a monitor leaves all of it.
    const MonitorLayout apart(
        QRect(0, 0, 2560, 1024),
        {{QRect(0, 0, 1280, 1024), false}, {QRect(1280, 0, 1280, 1024), true}},
        QRect(0, 0, 1280, 1024), {0, 0});
    QCOMPARE(apart.OpeningArea(), QRect(1280, 0, 1280, 1024));
    // Without RandR's monitors, the screen is one.
    const MonitorLayout plain(QRect(0, 0, 1280, 800), {}, QRect(0, 21, 1280, 779), {-1, -1});
    QCOMPARE(plain.OpeningArea(), QRect(0, 21, 1280, 779));
    QCOMPARE(plain.AreaNearest({1280, 800}), QRect(0, 21, 1280, 779));
}

void MonitorLayoutTest::geometryCountsOnTheMonitorOfItsCorner_data() {
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<QRect>("area");
    // The bottom right corner of the screen lies below the right monitor.
    QTest::newRow("-0-0") << QByteArray("-0-0") << QRect(1920, 0, 1280, 1024);
    QTest::newRow("+0-0") << QByteArray("+0-0") << QRect(0, 0, 1920, 1054);
    QTest::newRow("-0+0") << QByteArray("-0+0") << QRect(1920, 0, 1280, 1024);
    // An axis without an offset: the middle of the right edge.
    QTest::newRow("-10 alone") << QByteArray("-10") << QRect(1920, 0, 1280, 1024);
    // The middle of the screen (1600, 540) is on the left monitor.
    QTest::newRow("no offset") << QByteArray() << QRect(0, 0, 1920, 1054);
}

void MonitorLayoutTest::geometryCountsOnTheMonitorOfItsCorner() {
    QFETCH(QByteArray, geometry);
    QFETCH(QRect, area);
    const MonitorLayout layout = Desk(true, {100, 100});
    QCOMPARE(layout.AreaNearest(Position(geometry).Anchor(layout.Screen())), area);
}

void MonitorLayoutTest::frameStaysWholeInTheArea_data() {
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("at");
    const QSize frame(683, 471);
    QTest::newRow("centred") << QByteArray() << frame << QPoint(1920 + 298, 276);
    QTest::newRow("-0-0") << QByteArray("-0-0") << frame << QPoint(1920 + 597, 553);
    QTest::newRow("-10+20") << QByteArray("-10+20") << frame << QPoint(1920 + 587, 20);
    QTest::newRow("+x too large: to the far edge")
        << QByteArray("+5000+0") << frame << QPoint(1920 + 597, 0);
    QTest::newRow("-y too large: to the near edge")
        << QByteArray("+0-5000") << frame << QPoint(1920, 0);
    QTest::newRow("larger than the area: its title bar in reach")
        << QByteArray("-0-0") << QSize(1300, 1100) << QPoint(1920, 0);
}

void MonitorLayoutTest::frameStaysWholeInTheArea() {
    QFETCH(QByteArray, geometry);
    QFETCH(QSize, frame);
    QFETCH(QPoint, at);
    QCOMPARE(Position(geometry).Frame(frame, QRect(1920, 0, 1280, 1024)), QRect(at, frame));
}

void MonitorLayoutTest::gravityPlacesTheFrameBeforeItIsKnown_data() {
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("gravity");
    QTest::addColumn<QPoint>("client");
    // Frame unknown: the window goes where its frame belongs, by the corner
    // the position names; in the middle by its top left.
    QTest::newRow("-0-0, frame unknown")
        << QByteArray("-0-0") << QMargins() << 9 << QPoint(599, 350);
    QTest::newRow("+0-0, frame unknown") << QByteArray("+0-0") << QMargins() << 7 << QPoint(0, 350);
    QTest::newRow("centred, frame unknown") << QByteArray() << QMargins() << 1 << QPoint(299, 175);
    // Frame known: by its top left, the frame where it belongs.
    QTest::newRow("-0-0, frame known")
        << QByteArray("-0-0") << QMargins(1, 20, 1, 1) << 1 << QPoint(597, 329);
    QTest::newRow("centred, frame known")
        << QByteArray() << QMargins(5, 24, 5, 5) << 1 << QPoint(294, 160);
}

void MonitorLayoutTest::gravityPlacesTheFrameBeforeItIsKnown() {
    QFETCH(QByteArray, geometry);
    QFETCH(QMargins, margins);
    QFETCH(int, gravity);
    QFETCH(QPoint, client);
    const FramePosition::Gravity place =
        Position(geometry).ByGravity(QSize(681, 450), margins, QRect(0, 0, 1280, 800));
    QCOMPARE(place.gravity, gravity);
    QCOMPARE(place.client, client);
}

QTEST_APPLESS_MAIN(MonitorLayoutTest)
#include "monitor_layout_test.moc"
