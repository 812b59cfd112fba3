#include "window/linux/title_bar.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace ringmark {
namespace {

// Places in the bar, in pixels: the buttons sit at its right end, the close
// button outermost, where title bars usually keep them.
constexpr int kButtonSize = 18;
constexpr int kButtonSpacing = 5;
constexpr int kRightMargin = 8;
constexpr int kIconSize = 16;
constexpr int kLeftMargin = 8;
// A light grey bar; the other colours (black text) follow from it.
constexpr QColor kBarColor(0xEF, 0xEF, 0xEF);
constexpr int kTitlePointSize = 10;

QToolButton* TitleButton(QWidget* bar, QStyle::StandardPixmap glyph, const QString& name) {
    auto* button = new QToolButton(bar);
    button->setIcon(bar->style()->standardIcon(glyph, nullptr, bar));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

}  // namespace

TitleBar::TitleBar(QWidget* window)
    : QWidget(window),
      icon_(new QLabel(this)),
      title_(new QLabel(this)),
      minimize_(TitleButton(this, QStyle::SP_TitleBarMinButton, QStringLiteral("Minimize"))),
      close_(TitleButton(this, QStyle::SP_TitleBarCloseButton, QStringLiteral("Close"))) {
    // One look under every desktop theme, as the window below it has: a
    // dark theme would draw the bar dark and the buttons' dark glyphs
    // nearly invisible on it, and its font is the theme's.
    setPalette(QPalette(kBarColor));
    QFont font(QStringLiteral("DejaVu Sans"), kTitlePointSize, QFont::Normal, false);
    // Every property its own, none the theme's (qt6ct's bold italic).
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    setAutoFillBackground(true);
    title_->setAlignment(Qt::AlignCenter);
    connect(static_cast<QToolButton*>(minimize_), &QToolButton::clicked, window,
            &QWidget::showMinimized);
    connect(static_cast<QToolButton*>(close_), &QToolButton::clicked, window, &QWidget::close);
    new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key_F4), window, window, &QWidget::close);
}

void TitleBar::ShowTitle(const QString& title, const QIcon& icon) {
    titleText_ = title;
    icon_->setPixmap(icon.pixmap(kIconSize, kIconSize));
    ShowFittingTitle();
}

void TitleBar::ShowFittingTitle() {
    const QString shown =
        title_->fontMetrics().elidedText(titleText_, Qt::ElideRight, title_->width());
    title_->setText(shown);
    // The label reads as its text, the window's title; shortened, as the
    // whole title.
    title_->setAccessibleName(shown == titleText_ ? QString() : titleText_);
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int buttonTop = (height() - kButtonSize) / 2;
    close_->setGeometry(width() - kRightMargin - kButtonSize, buttonTop, kButtonSize, kButtonSize);
    minimize_->setGeometry(close_->x() - kButtonSpacing - kButtonSize, buttonTop, kButtonSize,
                           kButtonSize);
    icon_->setGeometry(kLeftMargin, (height() - kIconSize) / 2, kIconSize, kIconSize);
    // Centred over the whole bar, clear of the icon and the buttons.
    const int side = width() - minimize_->x() + kButtonSpacing;
    title_->setGeometry(side, 0, width() - 2 * side, height());
    ShowFittingTitle();
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle()) {
        window()->windowHandle()->startSystemMove();
    }
    event->accept();
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace ringmark
