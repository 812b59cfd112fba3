/*
 * Reads an X-style geometry such as "800x600-20+40" from the command line and turns its offsets
 * into a frame's place in a monitor's free area. TakeFromArguments pulls the option and its value
 * out of argv. Parse keeps only the two offsets. Place clamps one axis and reports the side it ran
 * from; Frame uses it for a known frame size, ByGravity for an X window gravity.
 */
#include "window/linux/frame_position.h"

#include <cctype>
#include <cstring>

namespace ringmark {
namespace {

// Reads the digits at the start of `text`; false where there are none.
bool TakeNumber(std::string_view& text, int& value) {
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        // Checked before the next digit is added, so the value stays within int; a longer number
        // fails the whole geometry.
        if (value > 100000) return false;  // no screen is that large
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

}  // namespace

std::optional<FramePosition> FramePosition::TakeFromArguments(int& argc, char** argv) {
    std::optional<FramePosition> position;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        // Takes "--geometry" as well as "-geometry".
        if (std::strncmp(name, "--", 2) == 0) ++name;
        const bool geometry =
            std::strcmp(name, "-geometry") == 0 || std::strcmp(name, "-qwindowgeometry") == 0;
        // Without a value after it, the option stays in argv. Each later one replaces the earlier
        // result, which becomes none where it does not parse.
        if (geometry && i + 1 < argc) {
            position = Parse(argv[++i]);
            continue;
        }
        argv[kept++] = argv[i];
    }
    // Ends the compacted list so that argv and argc agree.
    argv[kept] = nullptr;
    argc = kept;
    return position;
}

std::optional<FramePosition> FramePosition::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '=') text.remove_prefix(1);
    // WIDTHxHEIGHT, either part optional.
    int size = 0;
    if (!text.empty() && text.front() != '+' && text.front() != '-' && text.front() != 'x') {
        if (!TakeNumber(text, size)) return std::nullopt;
    }
    if (!text.empty() && text.front() == 'x') {
        text.remove_prefix(1);
        if (!TakeNumber(text, size)) return std::nullopt;
    }
    FramePosition position;
    for (Offset* offset : {&position.x_, &position.y_}) {
        if (text.empty()) break;
        if (text.front() != '+' && text.front() != '-') return std::nullopt;
        offset->from = text.front() == '+' ? From::Start : From::End;
        text.remove_prefix(1);
        if (!TakeNumber(text, offset->pixels)) return std::nullopt;
    }
    // A size alone, with no offsets, places nothing.
    if (!text.empty() || position.x_.from == From::Centre) return std::nullopt;
    return position;
}

std::pair<int, int> FramePosition::Place(Offset offset, int size, int areaStart, int areaSize) {
    // Larger than the area: from its start, whatever was asked.
    if (size > areaSize) return {0, areaStart};
    // With area 0..1000 and a frame of 300, last is 700: +800 returns {2, 700}, running from the
    // end, and -800 returns {0, 0}.
    const int last = areaStart + areaSize - size;  // the place furthest from the start
    // An offset too large for the area takes the frame only as far as the
    // far edge, which it then runs from.
    switch (offset.from) {
        case From::Start:
            if (areaStart + offset.pixels > last) return {2, last};
            return {0, areaStart + offset.pixels};
        case From::Centre:
            return {1, areaStart + (areaSize - size) / 2};
        case From::End:
            if (last - offset.pixels < areaStart) return {0, areaStart};
            return {2, last - offset.pixels};
    }
    return {0, areaStart};
}

// The screen's point the offsets run from, whatever their size; FrameKeeper takes the monitor area
// nearest it.
QPoint FramePosition::Anchor(const QRect& screen) const {
    const auto along = [](From from, int start, int size) {
        return from == From::Start ? start : from == From::End ? start + size : start + size / 2;
    };
    return {along(x_.from, screen.x(), screen.width()),
            along(y_.from, screen.y(), screen.height())};
}

QRect FramePosition::Frame(QSize frame, const QRect& area) const {
    const int x = Place(x_, frame.width(), area.x(), area.width()).second;
    const int y = Place(y_, frame.height(), area.y(), area.height()).second;
    return {QPoint(x, y), frame};
}

FramePosition::Gravity FramePosition::ByGravity(QSize client, QMargins frame,
                                                const QRect& area) const {
    const QSize outer = client.grownBy(frame);
    auto [column, x] = Place(x_, outer.width(), area.x(), area.width());
    auto [row, y] = Place(y_, outer.height(), area.y(), area.height());
    // A known frame, or a centred window, goes by its top left (gravity 1, NorthWest), and the
    // point is the frame's own. With no frame, column 2 and row 0 give gravity 3.
    if (Centred() || !frame.isNull()) column = row = 0;
    // NorthWest, North, NorthEast, West, Center ... SouthEast: 1 to 9.
    return {1 + column + 3 * row,
            {x + (outer.width() - client.width()) * column / 2,
             y + (outer.height() - client.height()) * row / 2}};
}

}  // namespace ringmark
