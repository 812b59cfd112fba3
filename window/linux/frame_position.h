#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>
#include <utility>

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

    // Whether the position names no offset: the window goes in the middle.
    bool Centred() const { return x_.from == From::Centre && y_.from == From::Centre; }

    // The place as X11 window managers take it before they frame a window
    // (ICCCM's window gravity): the corner, edge or centre the position
    // names, and where the window of size `client` goes for the same point
    // of its frame to land there. Where the window does not fit on `screen`
    // in an axis, its top or left edge is kept on the screen instead.
    struct Gravity {
        int gravity;  // X11's NorthWest (1) ... SouthEast (9)
        QPoint client;
    };
    Gravity ByGravity(QSize client, const QRect& screen) const;

  private:
    enum class From { Centre, Start, End };
    struct Offset {
        From from = From::Centre;
        int pixels = 0;
    };
    // The side of the screen an offset runs from (0 start, 1 centre, 2
    // end) and where the window goes in that axis.
    static std::pair<int, int> Place(Offset offset, int size, int screenStart, int screenSize);

    Offset x_;
    Offset y_;
};

}  // namespace ringmark
