#include "window/linux/drawn_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScrollArea>
#include <QWindow>

#include "window/linux/title_bar.h"
#include "window/normal_state_keeper.h"

namespace ringmark {

bool DrawnFrame::Needed() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

DrawnFrame::DrawnFrame(QWidget* client) : client_(client), room_(new QScrollArea(this)) {
    setWindowTitle(client->windowTitle());
    setWindowIcon(client->windowIcon());
    setObjectName(QStringLiteral("DrawnFrame"));
    // The room around the design is the design's background; it takes no
    // keyboard focus of its own, and shows a focused control that lies
    // outside the part in view.
    room_->setFrameShape(QFrame::NoFrame);
    room_->setFocusPolicy(Qt::NoFocus);
    room_->setAlignment(Qt::AlignCenter);
    room_->setPalette(client->palette());
    room_->viewport()->setBackgroundRole(QPalette::Window);
    room_->setWidget(client);
    // Shown at a fixed size: tiling compositors (sway) float a window whose
    // smallest and largest sizes are equal, a choice made once, when it is
    // first shown, and a compositor that draws the title bar offers no
    // maximize for it. The client keeps its size in a larger frame until
    // the frame is back to normal, which it asks for at once.
    setFixedSize(DesignedSize());
    resize(DesignedSize());
    new NormalStateKeeper(this, client);
}

int DrawnFrame::TitleBarHeight() const { return titleBar_ ? TitleBar::kHeight : 0; }

QSize DrawnFrame::DesignedSize() const {
    return {client_->width(), TitleBarHeight() + client_->height()};
}

void DrawnFrame::DrawOwnTitleBar() {
    // The compositor has not shown the window yet (nothing was drawn), so
    // it is made anew, unnoticed: hidden, the native window gives up its
    // Wayland surface, and takes a new one when shown; the native window,
    // and what watches it, stays. The new surface draws its own title bar:
    // Qt drops its stand-in with the decoration it asked for, which tells
    // the compositor that the client draws the title bar.
    // And it gives the compositor no bounds: such a compositor may maximize
    // any window (weston does, whatever its hints say; phoc maximizes every
    // window and sizes it once, from the bounds the window first had), and
    // a maximized window must take the size it is given, or the compositor
    // ends the program. On a phone's screen, narrower than the design, the
    // window then takes the screen. One that draws the title bars keeps to
    // the fixed size.
    hide();
    const Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
    titleBar_ = new TitleBar(this);
    titleBar_->ShowTitle(client_->windowTitle(), client_->windowIcon());
    titleBar_->show();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(DesignedSize());
    show();
}

void DrawnFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (titleBar_) titleBar_->setGeometry(0, 0, width(), TitleBar::kHeight);
    room_->setGeometry(0, TitleBarHeight(), width(), height() - TitleBarHeight());
    // In its normal state the window chooses its own size, whatever the
    // compositor suggests (a resize, tiling).
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        size() != DesignedSize()) {
        resize(DesignedSize());
    }
}

bool DrawnFrame::eventFilter(QObject* watched, QEvent* event) {
    // The compositor's first configure has come, with its answer on the
    // decoration, and nothing is drawn yet: where Qt now frames the window
    // with a title bar of its own, the compositor draws none.
    if (watched == windowHandle() && event->type() == QEvent::Expose && !exposed_ &&
        windowHandle()->isExposed()) {
        exposed_ = true;
        windowHandle()->removeEventFilter(this);
        if (!windowHandle()->frameMargins().isNull()) {
            // Undrawn, the window is made anew once this event is done.
            QMetaObject::invokeMethod(this, &DrawnFrame::DrawOwnTitleBar, Qt::QueuedConnection);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DrawnFrame::event(QEvent* event) {
    if (event->type() == QEvent::Show && !exposed_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
    }
    return QWidget::event(event);
}

DrawnFrame::~DrawnFrame() {
    client_->hide();
    room_->takeWidget();
}

}  // namespace ringmark
