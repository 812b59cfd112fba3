#include "window/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "model/text_conversions.h"
#include "window/color_code_frame.h"
#include "window/design_look.h"
#include "window/drawing.h"
#include "window/fonts.h"
#include "window/normal_state_keeper.h"
#include "window/readout_group.h"
#include "window/role_color.h"
#include "window/twips.h"

namespace ringmark {
namespace {

// Window geometry in twips.
constexpr int kClientWidth = 10215;
constexpr int kClientHeight = 6750;
struct FramePlace {
    int x, y;
};
constexpr FramePlace kFourBandFrame{120, 120};
constexpr FramePlace kFiveBandFrame{6240, 120};
constexpr int kFrameWidth = 3855;
constexpr int kFrameHeight = 5895;
constexpr int kClockRefreshMs = 500;

// The icon, painted at the sizes title bars and task bars use (no icon
// plugin or image decoder to load at start-up).
QIcon WindowIcon() {
    const Drawing drawing(DrawingName::Icon);
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(drawing.Image({size, size})));
    return icon;
}

// A plain widget reads as a nameless "filler" to screen readers; the
// program's one window reads as a window with its title.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

MainWindow::MainWindow(Clock clock, QWidget* parent)
    : QWidget(parent),
      clock_(std::move(clock)),
      locale_(TextLocale::FromEnvironment()),
      fourBand_(PanelKind::FourBand, locale_),
      fiveBand_(PanelKind::FiveBand, locale_) {
    static const bool windowAccessible = (QAccessible::installFactory(WindowAccessible), true);
    Q_UNUSED(windowAccessible);
    setObjectName("RingmarkToResistanceValue_FORM");
    setWindowTitle(QStringLiteral("Ringmark to Resistance Value Converter"));
    setWindowIcon(WindowIcon());
    // Fixed single border: close and minimize, no maximize, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(PxRound(kClientWidth), PxRound(kClientHeight));
    new NormalStateKeeper(this, this);
    // Every colour and font is part of the design: a dark or high-contrast
    // desktop palette would put light text on the light green background.
    setFont(DesignFont());
    setPalette(DesignPalette());
    setAutoFillBackground(true);

    fourBandFrame_ = new ColorCodeFrame(fourBand_, this);
    fiveBandFrame_ = new ColorCodeFrame(fiveBand_, this);
    fourBandGroup_ = new ReadoutGroup(fourBand_, this);
    fiveBandGroup_ = new ReadoutGroup(fiveBand_, this);
    fourBandMirror_ = Mirror(fourBandFrame_, fourBandGroup_);
    fiveBandMirror_ = Mirror(fiveBandFrame_, fiveBandGroup_);
    fourBandFrame_->setGeometry(
        TwipsRect(kFourBandFrame.x, kFourBandFrame.y, kFrameWidth, kFrameHeight));
    fiveBandFrame_->setGeometry(
        TwipsRect(kFiveBandFrame.x, kFiveBandFrame.y, kFrameWidth, kFrameHeight));
    BuildInfoAndClock();
    SetTabOrder();
    FitCaptions(this);

    // Load: the panels report to the window from now on, and the clock line
    // is filled before the window is first shown.
    fourBand_.SetObserver(&fourBandMirror_);
    fiveBand_.SetObserver(&fiveBandMirror_);
    RefreshClock();
    timer_->start();
    fourBandGroup_->Box(Readout::Ohm)->setFocus();
}

MainWindow::~MainWindow() {
    fourBand_.SetObserver(nullptr);
    fiveBand_.SetObserver(nullptr);
}

void MainWindow::BuildInfoAndClock() {
    auto* info =
        new QLabel(QStringLiteral("Made for educational studies of resistor color codes."), this);
    info->setObjectName("lbl_Info");
    info->setGeometry(TwipsRect(2220, 6240, 5895, 255));

    clockLine_ = new QLabel(this);
    clockLine_->setObjectName("Label15");
    clockLine_->setGeometry(TwipsRect(6840, 6480, 3255, 255));
    // Flush right even when the locale writes the date right to left.
    clockLine_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // No accessible name of its own: a label's text is its name, so screen
    // readers read the date and time themselves, tick by tick.
    clockLine_->setAccessibleDescription(QStringLiteral("Date and time"));
    // Opaque, so its once-a-second repaint does not repaint the window and
    // the note beneath it as well.
    clockLine_->setAutoFillBackground(true);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(kClockRefreshMs);
    connect(timer_, &QTimer::timeout, this, &MainWindow::RefreshClock);
}

void MainWindow::SetTabOrder() {
    // The boxes and reset buttons of both groups come before everything else;
    // swatches and labels take no keyboard focus.
    const QList<QWidget*> chain = fourBandGroup_->FocusChain() + fiveBandGroup_->FocusChain();
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::RefreshClock() {
    const QString text = QString::fromStdString(ClockText(clock_(), locale_));
    const QString shown = ShowableText(text);
    // Ticks come twice a second; only a new text is worth a repaint.
    if (shown == clockLine_->text()) return;
    // Screen readers read the locale's words even where no font can draw
    // them.
    clockLine_->setAccessibleName(shown == text ? QString() : text);
    // How long the line is depends on the locale; it is never cut.
    FitFont(clockLine_, font(), shown, clockLine_->contentsRect().size());
    clockLine_->setText(shown);
}

void MainWindow::CenterOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(room.center());
    // Larger than the screen: keep the title bar and the left edge in reach.
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    centeredAt_ = frame.topLeft();
    move(frame.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window placed by its position inside the frame does not move when
    // it is framed; its first exposure is the moment to look.
    if (!framed_ && windowHandle()) windowHandle()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) CenterOnceFramed();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    CenterOnceFramed();
}

void MainWindow::CenterOnceFramed() {
    // The window manager's frame (title bar, borders) is known only once it
    // has framed the window. If the frame, or the window inside it, then
    // sits where it was centred without the frame, centre it again, now
    // whole. Anywhere else the user (-geometry) or the window manager has
    // placed it, and it stays.
    if (framed_ || frameGeometry().size() == size()) return;
    framed_ = true;
    if (windowHandle()) windowHandle()->removeEventFilter(this);
    if (centeredAt_ &&
        (frameGeometry().topLeft() == *centeredAt_ || geometry().topLeft() == *centeredAt_)) {
        CenterOnScreen();
    }
}

void MainWindow::Mirror::StripeChanged(int stripe, Rgb color) { frame_->ShowStripe(stripe, color); }

void MainWindow::Mirror::ReadoutChanged(Readout readout, std::string_view text) {
    group_->ShowText(readout, text);
}

}  // namespace ringmark
