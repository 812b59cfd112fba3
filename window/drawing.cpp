#include "window/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <span>
#include <string_view>

namespace ringmark {
namespace {

// The shapes follow window/resources/*.svg element by element, and are
// painted the way Qt's SVG renderer paints those files (the program used it
// before): antialiased, fill first and stroke second, with SVG's defaults
// for what a file leaves out (a flat cap, a miter join with limit 4, the
// non-zero fill rule). Change a picture in its SVG file and here together.

constexpr int kNoPaint = -1;

struct Stroke {
    int rgb = kNoPaint;
    qreal width = 1;
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
    Qt::PenCapStyle cap = Qt::FlatCap;
};

struct Box {
    qreal x, y, width, height;
};

// A rectangle (corner radius in pixels, 0 for square corners), or a path
// given as SVG path data when `path` is set.
struct Shape {
    Box rect{};
    qreal radius = 0;
    std::string_view path = {};
    int fill = kNoPaint;  // 0xRRGGBB
    Stroke stroke{};
};

// Shapes drawn together, turned by `angle` degrees about (cx, cy): an SVG
// <g transform="rotate(angle cx cy)">.
struct Group {
    std::span<const Shape> shapes;
    qreal angle = 0;
    qreal cx = 0, cy = 0;
};

struct DrawingDesign {
    int width, height;  // the viewBox, from the origin
    std::span<const Group> groups;
};

// Path data: absolute commands M (move), H and V (lines), C (cubic) and Q
// (quadratic curve), Z (close), each followed by all its numbers,
// separated by spaces.
struct PathCommand {
    char letter;
    std::array<qreal, 6> numbers;
};

constexpr int NumberCount(char letter) {
    switch (letter) {
        case 'M':
            return 2;
        case 'H':
        case 'V':
            return 1;
        case 'C':
            return 6;
        case 'Q':
            return 4;
        case 'Z':
            return 0;
        default:
            return -1;
    }
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Calls `visit` with each command of `data`; false where `data` is not of
// the form above. Usable at compile time, where the tables are checked.
template <typename Visit>
constexpr bool ForEachCommand(std::string_view data, Visit visit) {
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < data.size() && data[at] == ' ') ++at;
    };
    skipSpaces();
    if (at == data.size()) return false;
    while (at < data.size()) {
        PathCommand command{data[at++], {}};
        const int count = NumberCount(command.letter);
        if (count < 0) return false;
        for (int i = 0; i < count; ++i) {
            skipSpaces();
            const bool negative = at < data.size() && data[at] == '-';
            if (negative) ++at;
            // Digits kept as one whole number and a power of ten: exact
            // for the short numbers of the tables.
            long long digits = 0;
            long long scale = 1;
            bool any = false;
            bool fraction = false;
            for (; at < data.size(); ++at) {
                const char c = data[at];
                if (c == '.' && !fraction) {
                    fraction = true;
                } else if (IsDigit(c) && digits < 100'000'000) {
                    digits = digits * 10 + (c - '0');
                    if (fraction) scale *= 10;
                    any = true;
                } else {
                    break;
                }
            }
            if (!any) return false;
            const qreal value = static_cast<qreal>(digits) / static_cast<qreal>(scale);
            command.numbers[static_cast<std::size_t>(i)] = negative ? -value : value;
        }
        visit(command);
        skipSpaces();
    }
    return true;
}

constexpr bool IsPathData(std::string_view data) {
    return ForEachCommand(data, [](const PathCommand&) {});
}

QPainterPath ToPainterPath(std::string_view data) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    QPointF start;
    QPointF at;
    ForEachCommand(data, [&](const PathCommand& command) {
        const auto& n = command.numbers;
        switch (command.letter) {
            case 'M':
                start = at = {n[0], n[1]};
                path.moveTo(at);
                break;
            case 'H':
                at.setX(n[0]);
                path.lineTo(at);
                break;
            case 'V':
                at.setY(n[0]);
                path.lineTo(at);
                break;
            case 'C':
                at = {n[4], n[5]};
                path.cubicTo({n[0], n[1]}, {n[2], n[3]}, at);
                break;
            case 'Q':
                at = {n[2], n[3]};
                path.quadTo({n[0], n[1]}, at);
                break;
            case 'Z':
                path.closeSubpath();
                at = start;
                break;
        }
    });
    return path;
}

// The resistor of both panels: a body with flared end caps, and a curved
// line just inside each cap.
constexpr std::string_view kResistorBody =
    "M50 3H64C70 3 72 7 78 7H162C168 7 170 3 176 3H188Q199 3 199 14V47Q199 58 188 58H176C170 58 "
    "168 56 162 56H78C72 56 70 58 64 58H50Q39 58 39 47V14Q39 3 50 3Z";
constexpr std::string_view kResistorCapLines = "M48 8Q42 30.5 48 53M190 8Q196 30.5 190 53";

// Four-band: a tan body with a dark brown outline.
constexpr Shape kFourBandShapes[] = {
    {.rect = {0, 0, 240, 64}, .fill = 0x9BB19B},  // the window background
    // wire leads
    {.rect = {3, 29, 234, 8}, .fill = 0x8C8C8C},
    {.rect = {3, 30, 234, 2}, .fill = 0xB4B4B4},
    {.path = kResistorBody, .fill = 0xC9AD81, .stroke = {0x3D2F1E, 1.5, Qt::RoundJoin}},
    {.path = kResistorCapLines, .stroke = {0xA3875A, 1.5, Qt::SvgMiterJoin, Qt::RoundCap}},
};
// Five-band: a blue body, on a ground 2 pixels narrower and 1 lower.
constexpr Shape kFiveBandShapes[] = {
    {.rect = {0, 0, 238, 63}, .fill = 0x9BB19B},
    {.rect = {3, 29, 232, 8}, .fill = 0x8C8C8C},
    {.rect = {3, 30, 232, 2}, .fill = 0xB4B4B4},
    {.path = kResistorBody, .fill = 0x0083C0, .stroke = {0x10324A, 1.5, Qt::RoundJoin}},
    {.path = kResistorCapLines, .stroke = {0x44C0F4, 1.5, Qt::SvgMiterJoin, Qt::RoundCap}},
};

// The icon: a tan resistor with coloured bands lying diagonally from lower
// left to upper right on a blue ground.
constexpr Shape kIconGround[] = {
    {.rect = {0, 0, 64, 64}, .radius = 9.92, .fill = 0x2F6DB5},
};
constexpr Shape kIconResistor[] = {
    {.rect = {0, 30, 64, 4}, .fill = 0xC8C8C8},  // the wire
    {.path = "M16 21H21C23 21 24 23 26 23H38C40 23 41 21 43 21H48Q51 21 51 24V40Q51 43 48 43H43C41 "
             "43 40 41 38 41H26C24 41 23 43 21 43H16Q13 43 13 40V24Q13 21 16 21Z",
     .fill = 0xC9AD81,
     .stroke = {0x3D2F1E, 1.2}},
    // the bands: yellow, violet, red, gold
    {.rect = {18, 21.6, 3, 20.8}, .fill = 0xF1E235},
    {.rect = {26, 23, 3, 18}, .fill = 0x9841A5},
    {.rect = {32, 23, 3, 18}, .fill = 0xD84848},
    {.rect = {43, 21.6, 3, 20.8}, .fill = 0xE8C500},
};

constexpr Group kFourBandGroups[] = {{kFourBandShapes}};
constexpr Group kFiveBandGroups[] = {{kFiveBandShapes}};
constexpr Group kIconGroups[] = {{kIconGround}, {kIconResistor, -45, 32, 32}};

constexpr DrawingDesign kDesigns[] = {
    {240, 64, kFourBandGroups},  // DrawingName::FourBandResistor
    {238, 63, kFiveBandGroups},  // DrawingName::FiveBandResistor
    {64, 64, kIconGroups},       // DrawingName::Icon
};

constexpr bool AllPathsAreValid() {
    for (const DrawingDesign& design : kDesigns) {
        for (const Group& group : design.groups) {
            for (const Shape& shape : group.shapes) {
                if (!shape.path.empty() && !IsPathData(shape.path)) return false;
            }
        }
    }
    return true;
}
static_assert(AllPathsAreValid(), "path data of a drawing uses a command the painter lacks");

// Rounded corners go to the painter as percentages of the half sides, as
// Qt SVG passes them. (Older Qt SVG, Debian 12's 6.4, cut them to whole
// percentages, newer passes them whole; the icon's 9.92 pixels are 31 %
// exactly, so both draw what the program draws.)
void PaintRect(QPainter& painter, const Shape& shape) {
    const QRectF rect(shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height);
    if (shape.radius == 0) {
        painter.drawRect(rect);
        return;
    }
    painter.drawRoundedRect(rect, shape.radius * (100 / (rect.width() / 2)),
                            shape.radius * (100 / (rect.height() / 2)), Qt::RelativeSize);
}

void PaintShape(QPainter& painter, const Shape& shape) {
    const QPainterPath path = shape.path.empty() ? QPainterPath() : ToPainterPath(shape.path);
    const auto paint = [&] {
        if (shape.path.empty()) {
            PaintRect(painter, shape);
        } else {
            painter.drawPath(path);
        }
    };
    if (shape.fill != kNoPaint) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(static_cast<QRgb>(shape.fill)));
        paint();
    }
    if (shape.stroke.rgb != kNoPaint) {
        QPen pen(QColor::fromRgb(static_cast<QRgb>(shape.stroke.rgb)), shape.stroke.width,
                 Qt::SolidLine, shape.stroke.cap, shape.stroke.join);
        pen.setMiterLimit(4);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        paint();
    }
}

const DrawingDesign& DesignOf(DrawingName name) { return kDesigns[static_cast<std::size_t>(name)]; }

}  // namespace

Drawing::Drawing(DrawingName name) : name_(name) {}

QSize Drawing::Size() const { return {DesignOf(name_).width, DesignOf(name_).height}; }

void Drawing::Paint(QPainter& painter, const QRectF& target) const {
    painter.save();
    // The viewBox stretched over the target, each way on its own.
    const QRectF source(QPointF(0, 0), Size());
    if (source != target) {
        painter.translate(target.x(), target.y());
        painter.scale(target.width() / source.width(), target.height() / source.height());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Group& group : DesignOf(name_).groups) {
        const QTransform outside = painter.worldTransform();
        if (group.angle != 0) {
            QTransform turn;
            turn.translate(group.cx, group.cy);
            turn.rotate(group.angle);
            turn.translate(-group.cx, -group.cy);
            painter.setWorldTransform(turn, true);
        }
        for (const Shape& shape : group.shapes) PaintShape(painter, shape);
        painter.setWorldTransform(outside);
    }
    painter.restore();
}

QImage Drawing::Image(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

}  // namespace ringmark
