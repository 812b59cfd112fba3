#include "window/readout_group.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <span>

#include "window/fonts.h"
#include "window/role_color.h"
#include "window/twips.h"

namespace ringmark {
namespace {

// All places in twips of the window's client area; the group widget sits at
// the top left of its outline and moves its controls by that much.
struct Point {
    int x, y;
};
struct Twins {
    const char* name;
    Point place;
};

// The four boxes: read-only, right-aligned, 1215 x 285, start text "0".
struct BoxDesign {
    Readout readout;
    Twins fourBand, fiveBand;
    const char* spoken;
};
constexpr BoxDesign kBoxes[] = {
    {Readout::Ohm, {"Ohm_TXT", {4080, 600}}, {"Ohm2_TXT", {4320, 3720}}, "value in ohm"},
    {Readout::KiloOhm, {"KOhm_TXT", {4080, 960}}, {"KOhm2_TXT", {4320, 4080}}, "value in kiloohm"},
    {Readout::MegaOhm, {"MOhm_TXT", {4080, 1320}}, {"MOhm2_TXT", {4320, 4440}}, "value in megaohm"},
    {Readout::Tolerance,
     {"Tolerance_TXT", {4080, 1920}},
     {"Tolerance2_TXT", {4320, 5040}},
     "tolerance in percent"},
};
constexpr int kBoxWidth = 1215;
constexpr int kBoxHeight = 285;

enum class Look { Plain, Centered, Large };  // Large: the named 9.75 pt font

struct LabelDesign {
    const char* caption;
    Twins fourBand, fiveBand;  // a nullptr name: the group has no such label
    int width, height;
    Look look;
    // Labels the design sets alike, in both groups, share one fitted font.
    const char* alike;
    // For screen readers, where the caption read aloud means nothing.
    const char* spoken = nullptr;
};
constexpr LabelDesign kLabels[] = {
    {"Value",
     {"Value_LBL", {4440, 360}},
     {"Value2_LBL", {4680, 3480}},
     495,
     255,
     Look::Centered,
     "headings"},
    {"Ohm", {"Ohm_LBL", {5400, 600}}, {"Ohm2_LBL", {5640, 3720}}, 495, 255, Look::Large, "ohm"},
    {"KOhm",
     {"KOhm_LBL", {5400, 960}},
     {"KOhm2_LBL", {5640, 4080}},
     495,
     255,
     Look::Plain,
     "units"},
    {"MOhm",
     {"MOhm_LBL", {5400, 1320}},
     {"MOhm2_LBL", {5640, 4440}},
     495,
     255,
     Look::Plain,
     "units"},
    {"Tolerance",
     {"Tolerance2_LBL", {4320, 1680}},
     {"Tolerance4_LBL", {4560, 4800}},
     735,
     255,
     Look::Centered,
     "headings"},
    {"%",
     {"TolerancePercent_LBL", {5400, 1920}},
     {"TolerancePercent2_LBL", {5640, 5040}},
     255,
     255,
     Look::Plain,
     "units"},
    // The arrows point from each group at its own frame. Read aloud they
    // would be strings of "less than" signs; their names say what they show.
    {"<<<<<",
     {"Label14", {4050, 2520}},
     {nullptr, {}},
     450,
     195,
     Look::Centered,
     "arrows",
     "Points to the four-band panel"},
    {">>>>>",
     {nullptr, {}},
     {"Label13", {5640, 5640}},
     450,
     195,
     Look::Plain,
     "arrows",
     "Points to the five-band panel"},
};

// The outline: three one-pixel lines in #E0E0E0, end points as designed.
// They are painted, not widgets: as widgets they would be nameless objects
// that screen readers stop at.
struct LineDesign {
    const char* name;
    int x1, y1, x2, y2;
};

struct GroupDesign {
    Point origin;
    const char* spoken;
    const char* resetName;
    const char* resetCaption;  // '&' marks the access key
    Point resetPlace;
    std::span<const LineDesign> outline;
};
constexpr LineDesign kFourBandOutline[] = {
    {"Line23", 3960, 240, 6000, 240},
    {"Line24", 6000, 2880, 6000, 240},
    {"Line22", 3960, 2880, 6000, 2880},
};
constexpr LineDesign kFiveBandOutline[] = {
    {"Line21", 4200, 3360, 6240, 3360},
    {"Line1", 4200, 3360, 4200, 6000},
    {"Line20", 4200, 6000, 6240, 6000},
};
constexpr GroupDesign kFourBandGroup{{3960, 240}, "Four-band",  "Reset_BTN",
                                     "&Reset",    {4560, 2400}, kFourBandOutline};
constexpr GroupDesign kFiveBandGroup{{4200, 3360}, "Five-band",  "Reset2_BTN",
                                     "Re&set",     {4800, 5520}, kFiveBandOutline};
constexpr int kResetWidth = 735;
constexpr int kResetHeight = 375;
constexpr int kGroupWidth = 2040;
constexpr int kGroupHeight = 2640;

// The blank a line edit keeps inside its frame, beside its text.
constexpr int kLineEditMargin = 2;

const QColor kBoxColor(200, 213, 200);
const QColor kOutlineColor(224, 224, 224);

}  // namespace

ReadoutGroup::ReadoutGroup(BandPanel& panel, QWidget* parent) : QWidget(parent) {
    const bool fourBand = panel.Kind() == PanelKind::FourBand;
    const GroupDesign& group = fourBand ? kFourBandGroup : kFiveBandGroup;
    setObjectName(fourBand ? "ReadoutGroup4" : "ReadoutGroup5");
    setAccessibleName(QStringLiteral("%1 readout").arg(group.spoken));
    // One pixel more than the outline spans, so its far lines are inside.
    setGeometry(PxRound(group.origin.x), PxRound(group.origin.y), PxRound(kGroupWidth) + 1,
                PxRound(kGroupHeight) + 1);
    // Window coordinates in twips to this widget's pixels.
    const auto local = [&](int x, int y, int width, int height) {
        return TwipsRect(x - group.origin.x, y - group.origin.y, width, height);
    };

    const auto at = [&](int x, int y) { return local(x, y, 0, 0).topLeft(); };

    for (const LineDesign& l : group.outline) outline_.emplace_back(at(l.x1, l.y1), at(l.x2, l.y2));

    for (const LabelDesign& design : kLabels) {
        const Twins& twin = fourBand ? design.fourBand : design.fiveBand;
        if (!twin.name) continue;
        auto* label = new QLabel(design.caption, this);
        label->setObjectName(twin.name);
        label->setGeometry(local(twin.place.x, twin.place.y, design.width, design.height));
        label->setAlignment((design.look == Look::Centered ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignAbsolute | Qt::AlignTop);
        if (design.look == Look::Large) label->setFont(NamedFont(9.75));
        SetCaptionGroup(label, design.alike);
        if (design.spoken) label->setAccessibleName(design.spoken);
    }

    for (const BoxDesign& design : kBoxes) {
        const Twins& twin = fourBand ? design.fourBand : design.fiveBand;
        auto* box = new QLineEdit(this);
        box->setObjectName(twin.name);
        box->setGeometry(local(twin.place.x, twin.place.y, kBoxWidth, kBoxHeight));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        box->setTextMargins(0, 0, 0, 0);
        SetRoleColor(box, QPalette::Base, kBoxColor);
        box->setAccessibleName(QStringLiteral("%1 %2").arg(group.spoken, design.spoken));
        boxes_[static_cast<std::size_t>(design.readout)] = box;
        SetBoxText(box, QStringLiteral("0"));
    }

    reset_ = new QPushButton(group.resetCaption, this);
    reset_->setObjectName(group.resetName);
    reset_->setGeometry(local(group.resetPlace.x, group.resetPlace.y, kResetWidth, kResetHeight));
    reset_->setToolTip(QStringLiteral("Reset Value and Tolerance"));
    reset_->setAccessibleName(QStringLiteral("Reset %1").arg(QString(group.spoken).toLower()));
    // Enter presses the focused button, as Space does.
    reset_->setAutoDefault(true);
    SetCaptionGroup(reset_, "reset buttons");
    SetRoleColor(reset_, QPalette::Button, kBoxColor);
    connect(reset_, &QPushButton::clicked, this, [&panel] { panel.Reset(); });
}

QList<QWidget*> ReadoutGroup::FocusChain() const {
    QList<QWidget*> chain(boxes_.begin(), boxes_.end());
    chain.append(reset_);
    return chain;
}

void ReadoutGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kOutlineColor, 1));
    painter.drawLines(outline_.data(), static_cast<int>(outline_.size()));
}

void ReadoutGroup::ShowText(Readout readout, std::string_view text) {
    SetBoxText(Box(readout), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ReadoutGroup::SetBoxText(QLineEdit* box, const QString& text) {
    // A box scrolls text too long for it and cuts it at the left, so that
    // 9990000000 would read as 90000000: the font is fitted to the text.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QSize room = contents.size() - QSize(2 * kLineEditMargin, 0);
    FitFont(box, font(), text, room);
    box->setText(text);
}

}  // namespace ringmark
