#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>

namespace ringmark {

// Where the user placed the window on the command line, the way X11 programs
// read "-geometry [WxH][{+-}X[{+-}Y]]": an offset after "+" runs from the
// screen's left or top edge to the frame's, one after "-" from the screen's
// right or bottom edge to the frame's outer edge (title bar and borders
// included). The size part is read and dropped: the window has one size. An
// axis without an offset is centred.
class FramePosition {
  public:
    // Takes "-geometry VALUE" (also "--geometry", "-qwindowgeometry") out of
    // the arguments, so Qt does not place the window first by its own rule,
    // and returns the position it gives, if it gives one.
    static std::optional<FramePosition> TakeFromArguments(int& argc, char** argv);
    static std::optional<FramePosition> Parse(std::string_view text);

    // The top left of a frame of size `frame` on `screen`. Counted from the
    // right or bottom, the frame's left and top edges stay on the screen.
    QPoint TopLeft(QSize frame, const QRect& screen) const;

  private:
    enum class From { Centre, Start, End };
    struct Offset {
        From from = From::Centre;
        int pixels = 0;
    };
    static int Place(Offset offset, int size, int screenStart, int screenSize);

    Offset x_;
    Offset y_;
};

}  // namespace ringmark
