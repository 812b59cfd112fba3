#pragma once

#include <QObject>

class QWidget;

namespace ringmark {

// Keeps a window of one size in its normal state. A window manager or a
// compositor may put any window full screen or maximize it, whatever its
// hints say (openbox and weston both do); the window then asks to return to
// normal at once, and keeps its size, its place and its title bar. Where
// the compositor puts it back into the state it was asked to leave (a kiosk
// or phone compositor maximizes every window), the window takes the state
// and asks no more until the compositor itself makes it normal again.
class NormalStateKeeper : public QObject {
  public:
    // Watches `window` for as long as it lives. `drawn` is a widget that
    // fills the window and draws itself (the window, if it does).
    NormalStateKeeper(QWidget* window, QWidget* drawn);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void StateReported();

    QWidget* window_;
    QWidget* drawn_;
    bool leaving_ = false;  // waiting for the window to draw in the state
    bool asked_ = false;    // asked to leave; no normal state reported since
};

}  // namespace ringmark
