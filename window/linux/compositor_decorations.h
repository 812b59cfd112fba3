#pragma once

namespace ringmark {

// Whether the Wayland compositor draws the title bars of its clients'
// windows: it offers the xdg-decoration protocol (KWin, sway, cage). Where
// it does, a window it decorates looks as every other program's there, and
// its window menu knows what the window allows. Where it does not (weston,
// mutter), the client draws its own.
class CompositorDecorations {
  public:
    // Made before the QApplication: notes whether the display is handed to
    // the program as an open connection (WAYLAND_SOCKET), which Qt takes and
    // nobody else can reach.
    CompositorDecorations();

    // Right after the QApplication is made, while the environment is the
    // one Qt found the display in: asks the compositor Qt is connected to,
    // on a short connection of the program's own. Does nothing off Wayland.
    void Ask();

    bool Offered() const { return offered_; }

  private:
    bool handedOver_;
    bool offered_ = false;
};

}  // namespace ringmark
