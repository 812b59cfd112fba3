#pragma once

namespace ringmark {

// Whether the Wayland compositor draws the title bar of the program's
// window. KWin and sway do, for a client that asks (xdg-decoration): the
// window then looks as every other program's there, and the compositor's
// window menu knows what the window allows. Weston and mutter draw none,
// and cage offers the protocol but answers that the client draws its own.
class CompositorDecorations {
  public:
    // Made before the QApplication: notes whether the display is handed to
    // the program as an open connection (WAYLAND_SOCKET), which Qt takes and
    // nobody else can reach.
    CompositorDecorations();

    // Once the application is set up (its desktop file name is the
    // window's application id): asks the compositor Qt is connected to.
    // Does nothing off Wayland.
    void Ask();

    bool Offered() const { return offered_; }

  private:
    bool handedOver_;
    bool offered_ = false;
};

}  // namespace ringmark
