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
        if (std::strncmp(name, "--", 2) == 0) ++name;
        const bool geometry =
            std::strcmp(name, "-geometry") == 0 || std::strcmp(name, "-qwindowgeometry") == 0;
        if (geometry && i + 1 < argc) {
            position = Parse(argv[++i]);
            continue;
        }
        argv[kept++] = argv[i];
    }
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
    if (!text.empty() || position.x_.from == From::Centre) return std::nullopt;
    return position;
}

std::pair<int, int> FramePosition::Place(Offset offset, int size, int screenStart, int screenSize) {
    switch (offset.from) {
        case From::Start:
            return {0, screenStart + offset.pixels};
        case From::Centre:
            if (size > screenSize) break;
            return {1, screenStart + (screenSize - size) / 2};
        case From::End:
            if (size + offset.pixels > screenSize) break;
            return {2, screenStart + screenSize - offset.pixels - size};
    }
    return {0, screenStart};
}

FramePosition::Gravity FramePosition::ByGravity(QSize client, const QRect& screen) const {
    const auto [column, x] = Place(x_, client.width(), screen.x(), screen.width());
    const auto [row, y] = Place(y_, client.height(), screen.y(), screen.height());
    // NorthWest, North, NorthEast, West, Center ... SouthEast: 1 to 9.
    return {1 + column + 3 * row, {x, y}};
}

}  // namespace ringmark
