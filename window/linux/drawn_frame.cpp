#include "window/linux/drawn_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include "window/linux/title_bar.h"
#include "window/normal_state_keeper.h"

namespace ringmark {

bool DrawnFrame::Needed() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

DrawnFrame::DrawnFrame(QWidget* client, TitleBarBy titleBarBy) : client_(client) {
    setWindowTitle(client->windowTitle());
    setWindowIcon(client->windowIcon());
    setObjectName(QStringLiteral("DrawnFrame"));
    if (titleBarBy == TitleBarBy::Program) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        titleBar_ = new TitleBar(this);
        titleBar_->ShowTitle(client->windowTitle(), client->windowIcon());
    }
    client->setParent(this, Qt::Widget);
    client->move(0, TitleBarHeight());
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

void DrawnFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (titleBar_) titleBar_->setGeometry(0, 0, width(), TitleBar::kHeight);
    // At its size, centred in whatever area the compositor gives.
    client_->move(qMax(0, (width() - client_->width()) / 2),
                  TitleBarHeight() + qMax(0, (height() - DesignedSize().height()) / 2));
    // In its normal state the window chooses its own size, whatever the
    // compositor suggests (a resize, tiling).
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        size() != DesignedSize()) {
        resize(DesignedSize());
    }
}

bool DrawnFrame::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // An update request on the shown window draws it and hands it to the
    // display. From then on, where the frame draws its own title bar, it is
    // at least its size, not at most: such a compositor may maximize any
    // window (weston does, whatever its hints say), and a maximized window
    // must take the size it is given, or the compositor ends the program.
    // One that draws the title bars keeps to the hints.
    if (titleBar_ && !shown_ && event->type() == QEvent::UpdateRequest && windowHandle() &&
        windowHandle()->isExposed()) {
        shown_ = true;
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    return handled;
}

void DrawnFrame::paintEvent(QPaintEvent* /*event*/) {
    // Where the frame is larger than the design, the rest is the design's
    // background.
    QPainter(this).fillRect(rect(), client_->palette().color(QPalette::Window));
}

DrawnFrame::~DrawnFrame() {
    client_->hide();
    client_->setParent(nullptr);
}

}  // namespace ringmark
