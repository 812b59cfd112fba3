#include "window/color_code_frame.h"

#include <QLabel>
#include <QPainter>
#include <array>
#include <span>

#include "window/caption_button.h"
#include "window/color_swatch.h"
#include "window/drawing.h"
#include "window/fonts.h"
#include "window/role_color.h"
#include "window/twips.h"

namespace ringmark {
namespace {

// All places below are in twips inside the frame.
struct Place {
    int x, y, width, height;
};
struct Segment {
    int x1, y1, x2, y2;
};

struct StripeDesign {
    const char* name;
    Place place;
    const char* tooltip;  // nullptr: none
    const char* spoken;   // band name for screen readers
};

struct HeadingDesign {
    const char* name;
    const char* caption;
    Place place;
    Segment toStripe;  // heading to its stripe
    Segment toColumn;  // stripe to its swatch column
};

enum class Band { Digit, Multiplier, Tolerance };

struct ColumnDesign {
    Band band;
    int digitBand;  // 1..3 for digit columns
    int x;
    const char* tooltip;
    const char* spoken;
};

struct FrameDesign {
    const char* name;
    const char* caption;
    const char* spoken;
    int panelDigit;       // second character of every swatch name
    DrawingName drawing;  // the resistor drawing (Resistor_IMG, Resistor2_IMG)
    Place drawingPlace;
    std::span<const StripeDesign> stripes;
    std::span<const HeadingDesign> headings;
    std::span<const ColumnDesign> columns;
    bool blackLeaderLines;  // four-band: black; five-band: window-text colour
};

constexpr StripeDesign kFourBandStripes[] = {
    {"ColorLine1", {1080, 1200, 150, 700}, "1st Digit", "1st digit"},
    {"ColorLine2", {1440, 1200, 150, 700}, "2nd Digit", "2nd digit"},
    {"ColorLine3", {1800, 1200, 150, 700}, "Multiplier", "multiplier"},
    {"ColorLine4", {2520, 1200, 150, 700}, "Tolerance", "tolerance"},
};
constexpr StripeDesign kFiveBandStripes[] = {
    {"ColorLine21", {1200, 1200, 150, 700}, nullptr, "1st digit"},
    {"ColorLine22", {1440, 1200, 150, 700}, nullptr, "2nd digit"},
    {"ColorLine23", {1680, 1200, 150, 700}, nullptr, "3rd digit"},
    {"ColorLine24", {1920, 1200, 150, 700}, nullptr, "multiplier"},
    {"ColorLine25", {2640, 1200, 90, 700}, nullptr, "tolerance"},
};

constexpr HeadingDesign kFourBandHeadings[] = {
    {"Digit11_LBL",
     "1st Digit",
     {600, 480, 615, 255},
     {1080, 1080, 840, 720},
     {840, 2520, 1080, 2040}},
    {"Digit12_LBL",
     "2nd Digit",
     {1320, 360, 735, 255},
     {1560, 1080, 1680, 600},
     {1440, 2520, 1500, 2040}},
    {"Multiplier1_LBL",
     "Multiplier",
     {2160, 360, 735, 255},
     {1920, 1080, 2400, 600},
     {2280, 2520, 1920, 2040}},
    {"Tolerance1_LBL",
     "Tolerance",
     {2880, 480, 855, 255},
     {2640, 1080, 3240, 720},
     {3000, 2520, 2640, 2040}},
};
constexpr HeadingDesign kFiveBandHeadings[] = {
    {"Digit21_LBL",
     "1st Digit",
     {240, 600, 615, 255},
     {600, 840, 1200, 1080},
     {1200, 2040, 840, 2520}},
    {"Digit22_LBL",
     "2nd Digit",
     {720, 360, 735, 255},
     {1080, 600, 1440, 1080},
     {1320, 2520, 1440, 2040}},
    {"Digit23_LBL",
     "3rd Digit",
     {1560, 360, 615, 255},
     {1920, 600, 1800, 1080},
     {1800, 2520, 1750, 2040}},
    {"Multiplier2_LBL",
     "Multiplier",
     {2280, 360, 735, 255},
     {2640, 600, 2040, 1080},
     {2520, 2520, 2040, 2040}},
    {"Tolerance3_LBL",
     "Tolerance",
     {2760, 600, 855, 255},
     {3240, 840, 2760, 1080},
     {3240, 2520, 2760, 2040}},
};

constexpr ColumnDesign kFourBandColumns[] = {
    {Band::Digit, 1, 720, "Colors of 1st Digit", "1st digit"},
    {Band::Digit, 2, 1320, "Colors of 2nd Digit", "2nd digit"},
    {Band::Multiplier, 0, 2160, "Colors of Multiplier", "multiplier"},
    {Band::Tolerance, 0, 2880, "Colors of Tolerance", "tolerance"},
};
constexpr ColumnDesign kFiveBandColumns[] = {
    {Band::Digit, 1, 720, "Colors of 1st Digit", "1st digit"},
    {Band::Digit, 2, 1200, "Colors of 2nd Digit", "2nd digit"},
    {Band::Digit, 3, 1680, "Colors of 3rd Digit", "3rd digit"},
    {Band::Multiplier, 0, 2400, "Colors of Multiplier", "multiplier"},
    {Band::Tolerance, 0, 3120, "Colors of Tolerance", "tolerance"},
};

constexpr FrameDesign kFourBandFrame{
    "Band4Code_FRM",
    "4 Band Ringmark ",
    "four-band",
    1,
    DrawingName::FourBandResistor,
    {120, 1080, 3600, 960},
    kFourBandStripes,
    kFourBandHeadings,
    kFourBandColumns,
    true,
};
constexpr FrameDesign kFiveBandFrame{
    "Band5Code_FRM",
    "5 Band Ringmark",
    "five-band",
    2,
    DrawingName::FiveBandResistor,
    {120, 1080, 3570, 945},
    kFiveBandStripes,
    kFiveBandHeadings,
    kFiveBandColumns,
    false,
};

const FrameDesign& DesignFor(PanelKind kind) {
    return kind == PanelKind::FourBand ? kFourBandFrame : kFiveBandFrame;
}

// The swatch grid: row r (BandColor order) has its top at 2520 + 240 r.
constexpr int kGridTop = 2520;
constexpr int kRowPitch = 240;
constexpr int kSwatchSize = 255;
constexpr int kDashLength = 240;
constexpr int RowTop(int row) { return kGridTop + kRowPitch * row; }

// Color-name labels, one per row, right-aligned to end at x = 615. Orange
// sizes itself to its text and is shorter.
struct NameLabelDesign {
    const char* fourBand;
    const char* fiveBand;
    int x;
    int height;
};
constexpr int kNameLabelRight = 615;
constexpr std::array<NameLabelDesign, kBandColorCount> kNameLabels{{
    {"Black_LBL", "Label12", 120, 255},
    {"Brown_LBL", "Label11", 120, 255},
    {"Red_LBL", "Label10", 240, 255},
    {"Orange_LBL", "Label9", 90, 195},
    {"Yellow_LBL", "Label8", 120, 255},
    {"Green_LBL", "Label7", 120, 255},
    {"Blue_LBL", "Label6", 240, 255},
    {"Violet_LBL", "Label5", 120, 255},
    {"Grey_LBL", "Label4", 240, 255},
    {"White_LBL", "Label3", 120, 255},
    {"Gold_LBL", "Label2", 240, 255},
    {"Silver_LBL", "Label1", 240, 255},
}};

constexpr Place kNoneColorPlace{2640, 5520, 795, 195};

QRect ToRect(Place p) { return TwipsRect(p.x, p.y, p.width, p.height); }
QLineF ToLine(Segment s) { return {TwipsPoint(s.x1, s.y1), TwipsPoint(s.x2, s.y2)}; }

// "9G" and "9S" stand for the Gold and Silver rows in swatch names.
QString RowSuffix(int row) {
    if (row == static_cast<int>(BandColor::Gold)) return "9G";
    if (row == static_cast<int>(BandColor::Silver)) return "9S";
    return QString::number(row);
}

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ColorCodeFrame::ColorCodeFrame(BandPanel& panel, QWidget* parent)
    : QGroupBox(parent), panel_(panel) {
    const FrameDesign& design = DesignFor(panel.Kind());
    setObjectName(design.name);
    setTitle(design.caption);
    SetCaptionGroup(this, "frame captions");
    setAccessibleName(
        QStringLiteral("%1 color code").arg(QString::fromLatin1(design.caption).trimmed()));
    BuildDrawingAndStripes();
    BuildHeadings();
    BuildSwatchGrid();
    BuildColorNames();
}

void ColorCodeFrame::BuildDrawingAndStripes() {
    const FrameDesign& design = DesignFor(panel_.Kind());
    for (const StripeDesign& s : design.stripes) {
        auto* stripe = new QLabel(this);
        stripe->setObjectName(s.name);
        stripe->setGeometry(ToRect(s.place));
        stripe->setAutoFillBackground(true);
        if (s.tooltip) stripe->setToolTip(s.tooltip);
        stripes_.push_back({stripe, QString::fromLatin1(s.spoken)});
    }
    for (int i = 0; i < panel_.StripeCount(); ++i) ShowStripe(i, panel_.StripeColor(i));
}

void ColorCodeFrame::BuildHeadings() {
    const FrameDesign& design = DesignFor(panel_.Kind());
    QFont font = NamedFont(8.25);
    font.setUnderline(true);
    for (const HeadingDesign& h : design.headings) {
        auto* heading = new QLabel(h.caption, this);
        heading->setObjectName(h.name);
        heading->setGeometry(ToRect(h.place));
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        heading->setFont(font);
        SetCaptionGroup(heading, "band headings");
        leaderLines_.push_back(ToLine(h.toStripe));
        leaderLines_.push_back(ToLine(h.toColumn));
    }
}

void ColorCodeFrame::BuildSwatchGrid() {
    const FrameDesign& design = DesignFor(panel_.Kind());
    const PanelKind kind = panel_.Kind();
    BandPanel& panel = panel_;
    int columnNumber = 0;
    for (const ColumnDesign& column : design.columns) {
        ++columnNumber;
        for (int row = 0; row < kBandColorCount; ++row) {
            const BandColor color = kAllBandColors[static_cast<std::size_t>(row)];
            const bool offered = column.band == Band::Digit ? DigitOf(color).has_value()
                                 : column.band == Band::Multiplier
                                     ? MultiplierOf(color).has_value()
                                     : ToleranceOf(kind, color).has_value();
            if (!offered) {
                const int y = RowTop(row) + kRowPitch / 2;
                dashes_.emplace_back(TwipsPoint(column.x, y),
                                     TwipsPoint(column.x + kDashLength, y));
                continue;
            }
            auto* swatch = new ColorSwatch(ToQColor(ColorOf(kind, color)), this);
            swatch->setObjectName(QStringLiteral("Color%1%2%3")
                                      .arg(design.panelDigit)
                                      .arg(columnNumber)
                                      .arg(RowSuffix(row)));
            swatch->setGeometry(TwipsRect(column.x, RowTop(row), kSwatchSize, kSwatchSize));
            swatch->setToolTip(column.tooltip);
            swatch->setAccessibleName(
                QStringLiteral("%1, %2, %3")
                    .arg(ToQString(DisplayName(color)), column.spoken, design.spoken));
            switch (column.band) {
                case Band::Digit:
                    connect(
                        swatch, &QAbstractButton::clicked, this,
                        [&panel, band = column.digitBand, color] { panel.PickDigit(band, color); });
                    break;
                case Band::Multiplier:
                    connect(swatch, &QAbstractButton::clicked, this,
                            [&panel, color] { panel.PickMultiplier(color); });
                    break;
                case Band::Tolerance:
                    connect(swatch, &QAbstractButton::clicked, this,
                            [&panel, color] { panel.PickTolerance(color); });
                    break;
            }
        }
    }
}

void ColorCodeFrame::BuildColorNames() {
    const bool fourBand = panel_.Kind() == PanelKind::FourBand;
    for (int row = 0; row < kBandColorCount; ++row) {
        const NameLabelDesign& design = kNameLabels[static_cast<std::size_t>(row)];
        auto* label =
            new QLabel(ToQString(DisplayName(kAllBandColors[static_cast<std::size_t>(row)])), this);
        label->setObjectName(fourBand ? design.fourBand : design.fiveBand);
        label->setGeometry(
            TwipsRect(design.x, RowTop(row), kNameLabelRight - design.x, design.height));
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
        SetCaptionGroup(label, "color names");
    }
    if (!fourBand) return;

    // A four-band resistor may have no tolerance band at all.
    auto* none = new CaptionButton(QStringLiteral("None Color"), this);
    none->setObjectName("NoneColor");
    // Set in the column of color names, as one of them.
    SetCaptionGroup(none, "color names");
    none->setGeometry(ToRect(kNoneColorPlace));
    none->setToolTip(QStringLiteral("No tolerance band"));
    none->setAccessibleName(QStringLiteral("None Color, no tolerance band, four-band"));
    BandPanel& panel = panel_;
    connect(none, &QAbstractButton::clicked, this, [&panel] { panel.PickTolerance(NoneColor); });
}

void ColorCodeFrame::ShowStripe(int stripe, Rgb color) {
    const Stripe& target = stripes_.at(static_cast<std::size_t>(stripe));
    SetRoleColor(target.cell, QPalette::Window, ToQColor(color));
    target.cell->setAccessibleName(
        QStringLiteral("%1 stripe: %2")
            .arg(target.spokenBand, ToQString(StripeColorName(panel_.Kind(), color))));
}

void ColorCodeFrame::paintEvent(QPaintEvent*) {
    // An etched border with the caption set into its top line, on the
    // window's own background (the style's group box would tint the inside).
    QPainter painter(this);
    const QPalette& colors = palette();
    const QFontMetrics metrics(font());
    const QRect border = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(colors.color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, colors.color(QPalette::Window));
    const QColor windowText = colors.color(QPalette::WindowText);
    painter.setPen(windowText);
    // Read left to right even in a right-to-left application (-reverse),
    // as QLabel reads text by its own direction: "4 Band Ringmark".
    painter.drawText(caption, Qt::AlignCenter | Qt::TextForceLeftToRight, title());

    // The drawing lies under the leader lines, which reach onto its edges,
    // and under the stripes and labels, which are controls of their own.
    const FrameDesign& design = DesignFor(panel_.Kind());
    Drawing(design.drawing).Paint(painter, QRectF(ToRect(design.drawingPlace)));
    painter.setPen(QPen(design.blackLeaderLines ? QColor(Qt::black) : windowText, 1));
    painter.drawLines(leaderLines_.data(), static_cast<int>(leaderLines_.size()));
    painter.setPen(QPen(windowText, 1));
    painter.drawLines(dashes_.data(), static_cast<int>(dashes_.size()));
}

}  // namespace ringmark
