#include "window/linux/drawn_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include "window/linux/compositor_decorations.h"
#include "window/linux/title_bar.h"
#include "window/normal_state_keeper.h"

namespace ringmark {

bool DrawnFrame::Needed(const CompositorDecorations& decorations) {
    // Where the compositor decorates no window, Qt's own title bar would be
    // the one unlike the window; the program's own is the same everywhere.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !decorations.Offered();
}

DrawnFrame::DrawnFrame(QWidget* client) : client_(client), titleBar_(new TitleBar(this)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(client->windowTitle());
    setWindowIcon(client->windowIcon());
    setObjectName(QStringLiteral("DrawnFrame"));
    titleBar_->ShowTitle(client->windowTitle(), client->windowIcon());
    client->setParent(this, Qt::Widget);
    client->move(0, TitleBar::kHeight);
    // Shown at a fixed size: tiling compositors (sway) float a window whose
    // smallest and largest sizes are equal, a choice made once, when it is
    // first shown. From then on at least its size, not at most: a
    // compositor may maximize any window (weston does, whatever its hints
    // say), and a maximized window must take the size it is given, or the
    // compositor ends the program. The client keeps its size in the larger
    // frame until the frame is back to normal, which it asks for at once.
    setFixedSize(DesignedSize());
    resize(DesignedSize());
    new NormalStateKeeper(this, client);
}

QSize DrawnFrame::DesignedSize() const {
    return {client_->width(), TitleBar::kHeight + client_->height()};
}

void DrawnFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    titleBar_->setGeometry(0, 0, width(), TitleBar::kHeight);
    // At its size, centred in whatever area the compositor gives.
    client_->move(qMax(0, (width() - client_->width()) / 2),
                  TitleBar::kHeight + qMax(0, (height() - DesignedSize().height()) / 2));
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
    // display.
    if (event->type() == QEvent::UpdateRequest && !shown_ && windowHandle() &&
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
