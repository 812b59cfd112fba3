#pragma once

#include <QObject>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>

#include "window/main_window.h"

namespace ringmark::testing {

// Every window test starts from a freshly built window, shown on the
// offscreen platform, with a clock the test controls.
class WindowFixture : public QObject {
    Q_OBJECT
  protected:
    MainWindow& window() { return *window_; }

    // The named control; fails the test when it does not exist.
    template <class T = QWidget>
    T* Find(const QString& name) {
        T* found = window_->findChild<T*>(name);
        if (!found) qWarning("no control named %s", qPrintable(name));
        return found;
    }
    void Click(const QString& name);
    // Where a control sits in the window's client area, in pixels.
    QRect PlaceInWindow(const QWidget* control);
    // A designed rectangle in twips, in logical pixels (15 twips each).
    static QRect Pixels(const QRect& twips);
    QColor StripeColor(const QString& name);
    QString BoxText(const QString& name);

    // 2026-12-12 21:33:07 UTC; tests move it on.
    static std::chrono::system_clock::time_point fakeNow;

    // The clock line the model writes for `now` in the user's conventions:
    // the C locale in UTC on Linux; on Windows the settings of the user
    // account the test runs in.
    static QString UsersClockText(std::chrono::system_clock::time_point now);
    // Makes `locale` (LC_ALL) the user's locale for windows made from now
    // on; false where the environment does not decide it (Windows reads
    // the user account's settings once, when the process starts).
    static bool SetUsersLocale(const QByteArray& locale);

  private slots:
    void initTestCase();
    void init();
    void cleanup();

  private:
    std::unique_ptr<MainWindow> window_;
};

}  // namespace ringmark::testing
