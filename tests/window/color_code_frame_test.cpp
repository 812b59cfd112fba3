#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

#include "tests/decimal_reference.h"
#include "tests/window/window_fixture.h"
#include "window/color_swatch.h"
#include "window/role_color.h"

namespace ringmark::testing {
namespace {

// Band colors as the color code gives them, row by row; Blue differs
// between the panels.
constexpr std::array<const char*, 12> kFourBandColors{"#000000", "#7f6337", "#d84848", "#f89800",
                                                      "#f1e235", "#33af6d", "#4592d3", "#9841a5",
                                                      "#808080", "#ffffff", "#e8c500", "#c0c0c0"};
QColor BandColorAt(int panel, int row) {
    return QColor(panel == 2 && row == 6 ? "#0db4f2"
                                         : kFourBandColors[static_cast<std::size_t>(row)]);
}

enum class Kind { Digit, Multiplier, Tolerance };

struct Column {
    int panel;   // 1 four-band, 2 five-band
    int number;  // column within the panel
    Kind kind;
    std::vector<int> rows;  // rows that have a swatch
    const char* stripe;
    const char* tooltip;
    int x;  // twips inside the frame
};

const std::vector<int> kDigitRows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kMultiplierRows{0, 1, 2, 3, 4, 5, 6, 7, 10, 11};

const Column kColumns[] = {
    {1, 1, Kind::Digit, kDigitRows, "ColorLine1", "Colors of 1st Digit", 720},
    {1, 2, Kind::Digit, kDigitRows, "ColorLine2", "Colors of 2nd Digit", 1320},
    {1, 3, Kind::Multiplier, kMultiplierRows, "ColorLine3", "Colors of Multiplier", 2160},
    {1, 4, Kind::Tolerance, {10, 11}, "ColorLine4", "Colors of Tolerance", 2880},
    {2, 1, Kind::Digit, kDigitRows, "ColorLine21", "Colors of 1st Digit", 720},
    {2, 2, Kind::Digit, kDigitRows, "ColorLine22", "Colors of 2nd Digit", 1200},
    {2, 3, Kind::Digit, kDigitRows, "ColorLine23", "Colors of 3rd Digit", 1680},
    {2, 4, Kind::Multiplier, kMultiplierRows, "ColorLine24", "Colors of Multiplier", 2400},
    {2, 5, Kind::Tolerance, {1, 2, 5, 6, 7, 8}, "ColorLine25", "Colors of Tolerance", 3120},
};

QString SwatchName(int panel, int number, int row) {
    const QString suffix = row == 10 ? "9G" : row == 11 ? "9S" : QString::number(row);
    return QStringLiteral("Color%1%2%3").arg(panel).arg(number).arg(suffix);
}

// Power of ten of each multiplier row; tolerance text of each tolerance row.
int MultiplierPower(int row) { return row == 10 ? -1 : row == 11 ? -2 : row; }
QString ToleranceText(int panel, int row) {
    if (panel == 1) return row == 10 ? "+/- 5" : "+/- 10";
    switch (row) {
        case 1:
            return "+/- 1";
        case 2:
            return "+/- 2";
        case 5:
            return "+/- 0.5";
        case 6:
            return "+/- 0.25";
        case 7:
            return "+/- 0.10";
        default:
            return "+/- 0.05";
    }
}

// Picks that give a value: digits 4, 7 (and 0) and a red multiplier.
QStringList ValuePicks(int panel) {
    return panel == 1 ? QStringList{"Color114", "Color127", "Color132"}
                      : QStringList{"Color214", "Color227", "Color230", "Color242"};
}

const char* const kBoxes[2][4] = {{"Ohm_TXT", "KOhm_TXT", "MOhm_TXT", "Tolerance_TXT"},
                                  {"Ohm2_TXT", "KOhm2_TXT", "MOhm2_TXT", "Tolerance2_TXT"}};
const char* const kStripes[2][5] = {
    {"ColorLine1", "ColorLine2", "ColorLine3", "ColorLine4", nullptr},
    {"ColorLine21", "ColorLine22", "ColorLine23", "ColorLine24", "ColorLine25"}};
const QColor kStartUpIdle[2] = {QColor("#ffe0c0"), QColor("#86add0")};

}  // namespace

class ColorCodeFrameTest : public WindowFixture {
    Q_OBJECT
    void ExpectPanelUntouched(int panel);

  private slots:
    void everySwatchPaintsItsStripe_data();
    void everySwatchPaintsItsStripe();
    void noneColorBlendsIntoTheBody();
    void noneColorLooksLikeALabelAndPressesLikeASwatch();
    void inertControlsDoNothing_data();
    void inertControlsDoNothing();
    void keysOnASwatchDoNothing();
    void geometry_data();
    void geometry();
    void tooltips_data();
    void tooltips();
    void accessibleNames();
    void drawingsShowTheirBody_data();
    void drawingsShowTheirBody();
    void decorationIsPaintedAtItsPlaces_data();
    void decorationIsPaintedAtItsPlaces();
    void headingsAreUnderlinedAndCentered();
};

void ColorCodeFrameTest::ExpectPanelUntouched(int panel) {
    for (const char* box : kBoxes[panel - 1]) QCOMPARE(BoxText(box), QStringLiteral("0"));
    for (const char* stripe : kStripes[panel - 1]) {
        if (stripe) QCOMPARE(StripeColor(stripe), kStartUpIdle[panel - 1]);
    }
}

void ColorCodeFrameTest::everySwatchPaintsItsStripe_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("stripe");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("texts");  // ohm, kiloohm, megaohm, tolerance

    for (const Column& column : kColumns) {
        const int digitCount = column.panel == 1 ? 2 : 3;
        for (int row : column.rows) {
            const QString name = SwatchName(column.panel, column.number, row);
            QStringList before;
            ValueTexts value;
            QString tolerance = "0";
            switch (column.kind) {
                case Kind::Digit:  // the other digits are 0, the multiplier red
                    before = {ValuePicks(column.panel).last()};
                    value = ReferenceValue(row, digitCount - column.number + 2);
                    break;
                case Kind::Multiplier:  // digits 4, 7 (, 0)
                    before = ValuePicks(column.panel).mid(0, digitCount);
                    value = ReferenceValue(47, MultiplierPower(row) + (digitCount - 2));
                    break;
                case Kind::Tolerance:  // the value stays as it was
                    before = ValuePicks(column.panel);
                    value = ReferenceValue(47, 2 + (digitCount - 2));
                    tolerance = ToleranceText(column.panel, row);
                    break;
            }
            QTest::newRow(qPrintable(name))
                << before << column.stripe << BandColorAt(column.panel, row) << column.panel
                << QStringList{QString::fromStdString(value.ohm),
                               QString::fromStdString(value.kiloOhm),
                               QString::fromStdString(value.megaOhm), tolerance};
        }
    }
}

void ColorCodeFrameTest::everySwatchPaintsItsStripe() {
    QFETCH(QStringList, before);
    QFETCH(QString, stripe);
    QFETCH(QColor, color);
    QFETCH(int, panel);
    QFETCH(QStringList, texts);
    const QString swatch = QString::fromLatin1(QTest::currentDataTag());

    for (const QString& pick : before) Click(pick);
    Click(swatch);

    QCOMPARE(StripeColor(stripe), color);
    QCOMPARE(Find<ColorSwatch>(swatch)->color(), color);  // swatch and stripe always agree
    for (int i = 0; i < 4; ++i) QCOMPARE(BoxText(kBoxes[panel - 1][i]), texts[i]);
    ExpectPanelUntouched(3 - panel);

    // The same swatch again changes nothing visible.
    Click(swatch);
    QCOMPARE(StripeColor(stripe), color);
    for (int i = 0; i < 4; ++i) QCOMPARE(BoxText(kBoxes[panel - 1][i]), texts[i]);
}

void ColorCodeFrameTest::noneColorBlendsIntoTheBody() {
    for (const QString& pick : ValuePicks(1)) Click(pick);
    Click("Color149G");
    Click("NoneColor");
    QCOMPARE(StripeColor("ColorLine4"), QColor("#c9ad81"));
    QCOMPARE(BoxText("Tolerance_TXT"), QStringLiteral("+/- 20"));
    QCOMPARE(BoxText("Ohm_TXT"), QStringLiteral("4700"));
    // The stripe disappears into the drawing's body: a body pixel between
    // the stripes.
    const QImage frame = Find("Band4Code_FRM")->grab().toImage();
    QCOMPARE(frame.pixelColor(108, 104), QColor("#c9ad81"));
    ExpectPanelUntouched(2);
}

void ColorCodeFrameTest::noneColorLooksLikeALabelAndPressesLikeASwatch() {
    auto* none = Find<QAbstractButton>("NoneColor");
    QVERIFY(none);
    // The same pixels as a plain label with that caption in its place, also
    // where the desktop's button text colour differs from its window text.
    SetRoleColor(none->parentWidget(), QPalette::ButtonText, Qt::red);
    // (In the font it was fitted to, which is the dialog font where the
    // designed face is installed.)
    QLabel label(QStringLiteral("None Color"), none->parentWidget());
    label.setFont(none->font());
    label.setGeometry(none->geometry());
    label.show();
    QCOMPARE(none->grab().toImage(), label.grab().toImage());
    QCOMPARE(none->focusPolicy(), Qt::NoFocus);
    QCOMPARE(none->toolTip(), QStringLiteral("No tolerance band"));

    // The action assistive tools offer on the swatches picks it like a click.
    for (const QString& pick : ValuePicks(1)) Click(pick);
    Click("Color149G");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(none);
    QVERIFY(face && face->actionInterface());
    QCOMPARE(face->role(), QAccessible::queryAccessibleInterface(Find("Color149G"))->role());
    QVERIFY(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(StripeColor("ColorLine4"), QColor("#c9ad81"));
    QCOMPARE(BoxText("Tolerance_TXT"), QStringLiteral("+/- 20"));
    QCOMPARE(BoxText("Ohm_TXT"), QStringLiteral("4700"));
    ExpectPanelUntouched(2);
}

void ColorCodeFrameTest::inertControlsDoNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");  // inside the control; null: its centre
    for (const char* name : {"Black_LBL", "Silver_LBL", "Label12", "Label1", "Digit11_LBL",
                             "Tolerance3_LBL", "ColorLine1", "ColorLine4", "ColorLine21",
                             "ColorLine25", "Value_LBL", "lbl_Info", "Label15"}) {
        QTest::newRow(name) << QString(name) << QPoint();
    }
    // Dashes: the four-band tolerance column in the Black row, the five-band
    // multiplier column in the Gray row.
    QTest::newRow("dash four-band")
        << QString("Band4Code_FRM") << QPoint((2880 + 120) / 15, (2520 + 120) / 15);
    QTest::newRow("dash five-band")
        << QString("Band5Code_FRM") << QPoint((2400 + 120) / 15, (2520 + 240 * 8 + 120) / 15);
    // The drawings, on the body between the stripes.
    QTest::newRow("drawing four-band") << QString("Band4Code_FRM") << QPoint(108, 104);
    QTest::newRow("drawing five-band") << QString("Band5Code_FRM") << QPoint(108, 104);
}

void ColorCodeFrameTest::inertControlsDoNothing() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QWidget* target = Find(name);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, at.isNull() ? target->rect().center() : at);
    ExpectPanelUntouched(1);
    ExpectPanelUntouched(2);
}

void ColorCodeFrameTest::keysOnASwatchDoNothing() {
    for (const char* name : {"Color114", "NoneColor"}) {
        auto* swatch = Find<QAbstractButton>(name);
        QVERIFY(swatch);
        QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
            QTest::keyClick(swatch, key);
        }
        ExpectPanelUntouched(1);
    }
}

void ColorCodeFrameTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");  // inside the frame
    const auto row = [](const char* name, int x, int y, int w, int h) {
        QTest::newRow(name) << QString(name) << QRect(x, y, w, h);
    };
    row("ColorLine1", 1080, 1200, 150, 700);
    row("ColorLine2", 1440, 1200, 150, 700);
    row("ColorLine3", 1800, 1200, 150, 700);
    row("ColorLine4", 2520, 1200, 150, 700);
    row("ColorLine21", 1200, 1200, 150, 700);
    row("ColorLine22", 1440, 1200, 150, 700);
    row("ColorLine23", 1680, 1200, 150, 700);
    row("ColorLine24", 1920, 1200, 150, 700);
    row("ColorLine25", 2640, 1200, 90, 700);
    row("Digit11_LBL", 600, 480, 615, 255);
    row("Digit12_LBL", 1320, 360, 735, 255);
    row("Multiplier1_LBL", 2160, 360, 735, 255);
    row("Tolerance1_LBL", 2880, 480, 855, 255);
    row("Digit21_LBL", 240, 600, 615, 255);
    row("Digit22_LBL", 720, 360, 735, 255);
    row("Digit23_LBL", 1560, 360, 615, 255);
    row("Multiplier2_LBL", 2280, 360, 735, 255);
    row("Tolerance3_LBL", 2760, 600, 855, 255);
    row("NoneColor", 2640, 5520, 795, 195);
    const char* fourBandNames[] = {"Black_LBL",  "Brown_LBL", "Red_LBL",  "Orange_LBL",
                                   "Yellow_LBL", "Green_LBL", "Blue_LBL", "Violet_LBL",
                                   "Grey_LBL",   "White_LBL", "Gold_LBL", "Silver_LBL"};
    const int nameX[] = {120, 120, 240, 90, 120, 120, 240, 120, 240, 120, 240, 240};
    for (int r = 0; r < 12; ++r) {
        const int height = r == 3 ? 195 : 255;
        row(fourBandNames[r], nameX[r], 2520 + 240 * r, 615 - nameX[r], height);
        row(qPrintable(QStringLiteral("Label%1").arg(12 - r)), nameX[r], 2520 + 240 * r,
            615 - nameX[r], height);
    }
    for (const Column& column : kColumns) {
        for (int r : column.rows) {
            row(qPrintable(SwatchName(column.panel, column.number, r)), column.x, 2520 + 240 * r,
                255, 255);
        }
    }
}

void ColorCodeFrameTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget* control = Find(name);
    QVERIFY(control);
    QVERIFY(qobject_cast<QGroupBox*>(control->parentWidget()));
    QCOMPARE(control->geometry(), Pixels(twips));
    QVERIFY(control->isVisible());
}

void ColorCodeFrameTest::tooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("ColorLine1") << "ColorLine1"
                                << "1st Digit";
    QTest::newRow("ColorLine2") << "ColorLine2"
                                << "2nd Digit";
    QTest::newRow("ColorLine3") << "ColorLine3"
                                << "Multiplier";
    QTest::newRow("ColorLine4") << "ColorLine4"
                                << "Tolerance";
    QTest::newRow("ColorLine21") << "ColorLine21"
                                 << "";
    QTest::newRow("ColorLine25") << "ColorLine25"
                                 << "";
    for (const Column& column : kColumns) {
        for (int r : column.rows) {
            const QString name = SwatchName(column.panel, column.number, r);
            QTest::newRow(qPrintable(name)) << name << column.tooltip;
        }
    }
}

void ColorCodeFrameTest::tooltips() {
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    QCOMPARE(Find(name)->toolTip(), tooltip);
}

void ColorCodeFrameTest::accessibleNames() {
    const auto spoken = [this](const char* name) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find(name));
        return face ? face->text(QAccessible::Name) : QString();
    };
    QCOMPARE(spoken("Color132"), QStringLiteral("Red, multiplier, four-band"));
    QCOMPARE(spoken("Color256"), QStringLiteral("Blue, tolerance, five-band"));
    QCOMPARE(spoken("Color139G"), QStringLiteral("Gold, multiplier, four-band"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Find("Color132"))->role(), QAccessible::Button);
    QCOMPARE(spoken("ColorLine3"), QStringLiteral("multiplier stripe: Empty"));
    Click("Color132");
    QCOMPARE(spoken("ColorLine3"), QStringLiteral("multiplier stripe: Red"));
    Click("NoneColor");
    QCOMPARE(spoken("ColorLine4"), QStringLiteral("tolerance stripe: No band"));
    Click("Color226");
    QCOMPARE(spoken("ColorLine22"), QStringLiteral("2nd digit stripe: Blue"));
}

void ColorCodeFrameTest::drawingsShowTheirBody_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QColor>("body");
    QTest::newRow("tan") << "Band4Code_FRM" << QColor(201, 173, 129);
    QTest::newRow("blue") << "Band5Code_FRM" << QColor(0, 131, 192);
}

void ColorCodeFrameTest::drawingsShowTheirBody() {
    QFETCH(QString, frame);
    QFETCH(QColor, body);
    // The drawing's top left corner sits at 120, 1080 twips in the frame.
    const QImage image = Find(frame)->grab().toImage();
    const auto at = [&image](int x, int y) { return image.pixelColor(8 + x, 72 + y); };
    QCOMPARE(at(100, 20), body);                // body, between the stripes
    QCOMPARE(at(1, 1), QColor(155, 177, 155));  // window background
    const QColor lead = at(10, 34);             // wire lead, left
    QVERIFY2(lead.red() == lead.green() && lead.green() == lead.blue() && lead.red() < 200,
             qPrintable(lead.name()));
}

void ColorCodeFrameTest::decorationIsPaintedAtItsPlaces_data() {
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QLine>("twips");  // inside the frame
    struct Leader {
        const char* heading;
        QLine toStripe, toColumn;
    };
    const Leader fourBand[] = {
        {"Digit11_LBL", {1080, 1080, 840, 720}, {840, 2520, 1080, 2040}},
        {"Digit12_LBL", {1560, 1080, 1680, 600}, {1440, 2520, 1500, 2040}},
        {"Multiplier1_LBL", {1920, 1080, 2400, 600}, {2280, 2520, 1920, 2040}},
        {"Tolerance1_LBL", {2640, 1080, 3240, 720}, {3000, 2520, 2640, 2040}},
    };
    const Leader fiveBand[] = {
        {"Digit21_LBL", {600, 840, 1200, 1080}, {1200, 2040, 840, 2520}},
        {"Digit22_LBL", {1080, 600, 1440, 1080}, {1320, 2520, 1440, 2040}},
        {"Digit23_LBL", {1920, 600, 1800, 1080}, {1800, 2520, 1750, 2040}},
        {"Multiplier2_LBL", {2640, 600, 2040, 1080}, {2520, 2520, 2040, 2040}},
        {"Tolerance3_LBL", {3240, 840, 2760, 1080}, {3240, 2520, 2760, 2040}},
    };
    const auto leaders = [](const char* frame, const auto& table) {
        for (const Leader& l : table) {
            QTest::addRow("%s to its stripe", l.heading) << QString(frame) << l.toStripe;
            QTest::addRow("%s stripe to column", l.heading) << QString(frame) << l.toColumn;
        }
    };
    leaders("Band4Code_FRM", fourBand);
    leaders("Band5Code_FRM", fiveBand);

    // A dash in every grid cell without a swatch, 240 twips long.
    for (const Column& column : kColumns) {
        for (int row = 0; row < 12; ++row) {
            if (std::find(column.rows.begin(), column.rows.end(), row) != column.rows.end()) {
                continue;
            }
            const int y = 2520 + 240 * row + 120;
            QTest::addRow("dash %s", qPrintable(SwatchName(column.panel, column.number, row)))
                << QString(column.panel == 1 ? "Band4Code_FRM" : "Band5Code_FRM")
                << QLine(column.x, y, column.x + 240, y);
        }
    }
}

void ColorCodeFrameTest::decorationIsPaintedAtItsPlaces() {
    QFETCH(QString, frame);
    QFETCH(QLine, twips);
    QWidget* container = Find(frame);
    const QImage image = container->grab().toImage();
    // Four-band lines are black, five-band ones (and all dashes) take the
    // window-text colour, which is black too in the window's style.
    const QColor ink = container->palette().color(QPalette::WindowText);
    QCOMPARE(ink, QColor(Qt::black));

    // Each end, unless a swatch lies over it, and the middle of the line.
    // Ends that fall between pixels (1750 twips) may land on either side.
    const QPointF from = QPointF(twips.p1()) / 15.0;
    const QPointF to = QPointF(twips.p2()) / 15.0;
    for (const QPointF& point : {from, to, (from + to) / 2}) {
        const QPoint pixel = point.toPoint();
        if (qobject_cast<ColorSwatch*>(container->childAt(pixel))) continue;
        const int slack = point == QPointF(pixel) && point != (from + to) / 2 ? 0 : 1;
        bool found = false;
        for (int dx = -slack; dx <= slack && !found; ++dx) {
            for (int dy = -slack; dy <= slack && !found; ++dy) {
                found = image.pixelColor(pixel + QPoint(dx, dy)) == ink;
            }
        }
        QVERIFY2(found, qPrintable(QStringLiteral("no line at %1, %2 (pixel %3)")
                                       .arg(point.x())
                                       .arg(point.y())
                                       .arg(image.pixelColor(pixel).name())));
    }
    // Nothing painted beyond the ends of a dash.
    if (twips.y1() == twips.y2()) {
        QCOMPARE(image.pixelColor(from.toPoint() + QPoint(-1, 0)), QColor(155, 177, 155));
        QCOMPARE(image.pixelColor(to.toPoint() + QPoint(1, 0)), QColor(155, 177, 155));
    }
}

void ColorCodeFrameTest::headingsAreUnderlinedAndCentered() {
    for (const char* name :
         {"Digit11_LBL", "Digit12_LBL", "Multiplier1_LBL", "Tolerance1_LBL", "Digit21_LBL",
          "Digit22_LBL", "Digit23_LBL", "Multiplier2_LBL", "Tolerance3_LBL"}) {
        auto* heading = Find<QLabel>(name);
        QVERIFY(heading->font().underline());
        QCOMPARE(heading->font().pointSizeF(), 8.25);
        QVERIFY(heading->alignment() & Qt::AlignHCenter);
    }
    QCOMPARE(Find<QGroupBox>("Band4Code_FRM")->title(), QStringLiteral("4 Band Ringmark "));
    QCOMPARE(Find<QGroupBox>("Band5Code_FRM")->title(), QStringLiteral("5 Band Ringmark"));
    QCOMPARE(Find<QLabel>("Grey_LBL")->text(), QStringLiteral("Gray"));
    QVERIFY(Find<QLabel>("Label1")->alignment() & Qt::AlignRight);
}

}  // namespace ringmark::testing

QTEST_MAIN(ringmark::testing::ColorCodeFrameTest)
#include "color_code_frame_test.moc"
