#include "tests/window/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdlib>
#include <ctime>

#include "model/text_conversions.h"
#include "model/text_locale.h"

namespace ringmark::testing {

std::chrono::system_clock::time_point WindowFixture::fakeNow;

void WindowFixture::initTestCase() {
    // Known formats for the clock line, whatever the machine's settings.
    // (Windows reads its zone and formats from the user's settings, which
    // the test's environment sets before the process starts.)
    qputenv("TZ", "UTC");
    tzset();
    qputenv("LC_ALL", "C");
}

void WindowFixture::init() {
    fakeNow = std::chrono::system_clock::from_time_t(1797111187);
    window_ = std::make_unique<MainWindow>([] { return fakeNow; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Access keys reach only the active window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowFixture::cleanup() { window_.reset(); }

QString WindowFixture::UsersClockText(std::chrono::system_clock::time_point now) {
    return QString::fromStdString(ClockText(now, TextLocale::FromEnvironment()));
}

bool WindowFixture::SetUsersLocale(const QByteArray& locale) {
    const QString before = UsersClockText(fakeNow);
    qputenv("LC_ALL", locale);
    return UsersClockText(fakeNow) != before;
}

void WindowFixture::Click(const QString& name) {
    QWidget* target = Find(name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(target, Qt::LeftButton);
}

QRect WindowFixture::PlaceInWindow(const QWidget* control) {
    return {control->mapTo(window_.get(), QPoint(0, 0)), control->size()};
}

QRect WindowFixture::Pixels(const QRect& twips) {
    return {qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
            qRound(twips.height() / 15.0)};
}

QColor WindowFixture::StripeColor(const QString& name) {
    QWidget* stripe = Find(name);
    return stripe ? stripe->palette().color(QPalette::Window) : QColor();
}

QString WindowFixture::BoxText(const QString& name) {
    auto* box = Find<QLineEdit>(name);
    return box ? box->text() : QString();
}

}  // namespace ringmark::testing
