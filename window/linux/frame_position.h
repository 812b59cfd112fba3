#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>
#include <utility>

namespace ringmark {

// Where the window's frame (title bar and borders included) goes on a
// monitor: in the middle, or where the user placed it on the command line,
// the way X11 programs read "-geometry [WxH][{+-}X[{+-}Y]]". An offset after
// "+" runs from the left or top edge to the frame's, one after "-" from the
// right or bottom edge to the frame's outer edge. The size part is read and
// dropped: the window has one size. An axis without an offset is centred.
// All counts are in the display's own pixels.
class FramePosition {
  public:
    // In the middle of the monitor.
    FramePosition() = default;

    // Takes "-geometry VALUE" (also "--geometry", "-qwindowgeometry") out of
    // the arguments, so Qt does not place the window first by its own rule,
    // and returns the position it gives, if it gives one.
    static std::optional<FramePosition> TakeFromArguments(int& argc, char** argv);
    static std::optional<FramePosition> Parse(std::string_view text);

    // Whether the position names no offset: the window goes in the middle.
    bool Centred() const { return x_.from == From::Centre && y_.from == From::Centre; }

    // The point of `screen` (the whole X screen) the position runs from: a
    // corner, the middle of an edge, or the centre. The monitor nearest it
    // is the one the offsets count on.
    QPoint Anchor(const QRect& screen) const;

    // Where a frame of size `frame` goes in `area`: always whole inside it,
    // an offset too large for it only as far as its far edge; where the
    // frame is larger than the area in an axis, at the area's left or top
    // edge, so the title bar and the left border stay in reach.
    QRect Frame(QSize frame, const QRect& area) const;

    // The place as X11 window managers take it before they frame a window
    // (ICCCM's window gravity): the corner or edge of the frame that goes
    // where Frame() puts it, and where the window of size `client` goes for
    // the same point of a frame with margins `frame` to land there. Where
    // the margins are known, and in the middle, the frame goes by its top
    // left corner, which every window manager reads alike (openbox takes
    // the centre's gravity for another point, icewm the bottom right
    // corner's for the pixel beyond it).
    struct Gravity {
        int gravity;  // X11's NorthWest (1) ... SouthEast (9)
        QPoint client;
    };
    Gravity ByGravity(QSize client, QMargins frame, const QRect& area) const;

  private:
    enum class From { Centre, Start, End };
    struct Offset {
        From from = From::Centre;
        int pixels = 0;
    };
    // The side of the area the frame is placed from (0 start, 1 centre, 2
    // end) and where it goes in that axis.
    static std::pair<int, int> Place(Offset offset, int size, int areaStart, int areaSize);

    Offset x_;
    Offset y_;
};

}  // namespace ringmark
