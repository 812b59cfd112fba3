/*
 * Tests the window's two readout panels, four-band and five-band, through the helpers of
 * WindowFixture: the eight read-only value boxes, their labels, the pixel outline round each
 * panel, the two reset buttons, the focus chain and the accessible names. Layout rows hold
 * designed positions in twips, which each test passes through the fixture's Pixels and compares
 * with PlaceInWindow, while outlines divides by 15 itself to read the grabbed window image. Tests
 * that need values click colour buttons by object name through Click and read the results back
 * through BoxText and StripeColor.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "tests/window/window_fixture.h"

namespace ringmark::testing {

// The slots come in QtTest data-driven pairs: each x_data adds named rows, and x runs once per
// row. PickBoth is declared outside the slots section, so QtTest does not run it as a test.
class ReadoutGroupTest : public WindowFixture {
    Q_OBJECT
    void PickBoth();

  private slots:
    void boxes_data();
    void boxes();
    void labels_data();
    void labels();
    void outlines_data();
    void outlines();
    void resetButtons_data();
    void resetButtons();
    void resetsTouchOnlyTheirOwnPanel_data();
    void resetsTouchOnlyTheirOwnPanel();
    void toleranceChangesOnlyItsOwnBox();
    void boxesCannotBeEditedButCanBeCopied();
    void startFocusAndTabOrder();
    void boxesSpeakTheirQuantityAndText();
};

// Four-band 4700 +/- 5, five-band 1000 +/- 0.25.
void ReadoutGroupTest::PickBoth() {
    // There are nine clicks, four on names starting Color1 and five on names starting Color2.
    // resetsTouchOnlyTheirOwnPanel reads the picked4 and picked5 texts back from the panel that
    // was not reset, so these clicks and those lists must change together.
    for (const char* name : {"Color114", "Color127", "Color132", "Color149G", "Color211",
                             "Color220", "Color230", "Color241", "Color256"}) {
        Click(name);
    }
}

void ReadoutGroupTest::boxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("twips");  // in the window's client area
    QTest::newRow("Ohm_TXT") << "Ohm_TXT" << QPoint(4080, 600);
    QTest::newRow("KOhm_TXT") << "KOhm_TXT" << QPoint(4080, 960);
    QTest::newRow("MOhm_TXT") << "MOhm_TXT" << QPoint(4080, 1320);
    QTest::newRow("Tolerance_TXT") << "Tolerance_TXT" << QPoint(4080, 1920);
    QTest::newRow("Ohm2_TXT") << "Ohm2_TXT" << QPoint(4320, 3720);
    QTest::newRow("KOhm2_TXT") << "KOhm2_TXT" << QPoint(4320, 4080);
    QTest::newRow("MOhm2_TXT") << "MOhm2_TXT" << QPoint(4320, 4440);
    QTest::newRow("Tolerance2_TXT") << "Tolerance2_TXT" << QPoint(4320, 5040);
}

void ReadoutGroupTest::boxes() {
    QFETCH(QString, name);
    QFETCH(QPoint, twips);
    auto* box = Find<QLineEdit>(name);
    QVERIFY(box);
    // Each box is 1215x285 twips at its row's corner, so a box that is moved or resized fails
    // here.
    QCOMPARE(PlaceInWindow(box), Pixels(QRect(twips, QSize(1215, 285))));
    // Before any colour is picked, every box reads 0.
    QCOMPARE(box->text(), QStringLiteral("0"));
    QVERIFY(box->isReadOnly());
    QVERIFY(box->alignment() & Qt::AlignRight);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(200, 213, 200));
    // The boxes are read-only yet stay in the Tab chain that startFocusAndTabOrder walks.
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    // "9990000000", the longest value, is not cut off.
    QVERIFY(box->fontMetrics().horizontalAdvance("9990000000") < box->width() - 6);
}

void ReadoutGroupTest::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<qreal>("points");  // 0: the dialog font
    QTest::addColumn<bool>("centered");
    struct Row {
        const char* four;
        const char* five;
        const char* caption;
        int x4, y4, x5, y5, w, h;
        qreal points;
        bool centered;
    };
    // Each entry makes two test rows, one per panel, with the same caption, size, font and
    // alignment. Only the corner differs: the five-band corner lies 240 twips right and 3120 down,
    // e.g. Value_LBL at 4440,360 and Value2_LBL at 4680,3480.
    const Row rows[] = {
        {"Value_LBL", "Value2_LBL", "Value", 4440, 360, 4680, 3480, 495, 255, 0, true},
        {"Ohm_LBL", "Ohm2_LBL", "Ohm", 5400, 600, 5640, 3720, 495, 255, 9.75, false},
        {"KOhm_LBL", "KOhm2_LBL", "KOhm", 5400, 960, 5640, 4080, 495, 255, 0, false},
        {"MOhm_LBL", "MOhm2_LBL", "MOhm", 5400, 1320, 5640, 4440, 495, 255, 0, false},
        {"Tolerance2_LBL", "Tolerance4_LBL", "Tolerance", 4320, 1680, 4560, 4800, 735, 255, 0,
         true},
        {"TolerancePercent_LBL", "TolerancePercent2_LBL", "%", 5400, 1920, 5640, 5040, 255, 255, 0,
         false},
    };
    for (const Row& r : rows) {
        QTest::newRow(r.four) << r.four << r.caption << QRect(r.x4, r.y4, r.w, r.h) << r.points
                              << r.centered;
        QTest::newRow(r.five) << r.five << r.caption << QRect(r.x5, r.y5, r.w, r.h) << r.points
                              << r.centered;
    }
    // The two arrow labels follow no such pattern, so they are added by hand with 450x195
    // rectangles.
    QTest::newRow("Label14") << "Label14"
                             << "<<<<<" << QRect(4050, 2520, 450, 195) << 0.0 << true;
    QTest::newRow("Label13") << "Label13"
                             << ">>>>>" << QRect(5640, 5640, 450, 195) << 0.0 << false;
}

void ReadoutGroupTest::labels() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(qreal, points);
    QFETCH(bool, centered);
    auto* label = Find<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(PlaceInWindow(label), Pixels(twips));
    // A row's 0 stands for 8 points, so only Ohm_LBL and Ohm2_LBL, at 9.75, expect a different
    // size.
    QCOMPARE(label->font().pointSizeF(), points == 0 ? 8.0 : points);
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centered);
}

void ReadoutGroupTest::outlines_data() {
    QTest::addColumn<QLine>("twips");  // in the window's client area
    QTest::addColumn<bool>("drawn");   // false: the open side toward the frame
    QTest::newRow("Line23") << QLine(3960, 240, 6000, 240) << true;
    QTest::newRow("Line24") << QLine(6000, 2880, 6000, 240) << true;
    QTest::newRow("Line22") << QLine(3960, 2880, 6000, 2880) << true;
    QTest::newRow("four-band open side") << QLine(3960, 240, 3960, 2880) << false;
    QTest::newRow("Line21") << QLine(4200, 3360, 6240, 3360) << true;
    QTest::newRow("Line1") << QLine(4200, 3360, 4200, 6000) << true;
    QTest::newRow("Line20") << QLine(4200, 6000, 6240, 6000) << true;
    QTest::newRow("five-band open side") << QLine(6240, 3360, 6240, 6000) << false;
}

// The window's own pixels: every pixel of a line, ends included, in the
// outline colour, and the pixels on either side of it not, so each line is
// one pixel wide exactly where it was designed. An open side has no line
// between its corners.
void ReadoutGroupTest::outlines() {
    QFETCH(QLine, twips);
    QFETCH(bool, drawn);
    const QImage pixels = window().grab().toImage();
    const QColor outline(224, 224, 224);
    // Twips become pixels at 15 to one, e.g. Line23 becomes (264,16) to (400,16).
    const QLine line(twips.p1() / 15, twips.p2() / 15);
    // Every row is horizontal or vertical, so the longer extent is the pixel count minus one.
    // Line23 gives 136, so the loop visits 137 pixels.
    const int length = std::max(std::abs(line.dx()), std::abs(line.dy()));
    // This is a unit step along the line: (1,0) for Line23, and (0,-1) for Line24, which runs
    // upward from y=192 to y=16.
    const QPoint step(line.dx() / length, line.dy() / length);
    // Swapping the components gives the perpendicular, (0,1) for Line23. Its sign does not matter
    // because both at+side and at-side are checked.
    const QPoint side(step.y(), step.x());
    const auto isOutline = [&](QPoint at) { return pixels.pixelColor(at) == outline; };
    const auto where = [](QPoint at) {
        return QStringLiteral("pixel %1,%2").arg(at.x()).arg(at.y()).toLatin1();
    };
    for (int i = 0; i <= length; ++i) {
        const QPoint at = line.p1() + step * i;
        // At a corner the neighbouring pixel across the line belongs to the adjoining line, e.g.
        // (400,17) beside Line23's end lies on Line24. Corners therefore skip the side and
        // open-side checks.
        const bool corner = i == 0 || i == length;
        if (drawn) QVERIFY2(isOutline(at), where(at).constData());
        if (corner) continue;
        if (!drawn) QVERIFY2(!isOutline(at), where(at).constData());
        QVERIFY2(!isOutline(at + side), where(at + side).constData());
        QVERIFY2(!isOutline(at - side), where(at - side).constData());
    }
}

void ReadoutGroupTest::resetButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("twips");
    QTest::newRow("Reset_BTN") << "Reset_BTN"
                               << "&Reset" << QPoint(4560, 2400);
    QTest::newRow("Reset2_BTN") << "Reset2_BTN"
                                << "Re&set" << QPoint(4800, 5520);
}

void ReadoutGroupTest::resetButtons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, twips);
    auto* button = Find<QPushButton>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), QStringLiteral("Reset Value and Tolerance"));
    QCOMPARE(button->palette().color(QPalette::Button), QColor(200, 213, 200));
    // Both buttons share the 735x375 twip size and differ only in corner and caption.
    QCOMPARE(PlaceInWindow(button), Pixels(QRect(twips, QSize(735, 375))));
}

void ReadoutGroupTest::resetsTouchOnlyTheirOwnPanel_data() {
    QTest::addColumn<QString>("button");  // the button, or empty for the access key
    QTest::addColumn<int>("key");         // with a button: pressed while it has the focus
                                          // (0: clicked); alone: pressed with Alt
    QTest::addColumn<int>("panel");       // the panel that resets
    // These keys press a button that has the focus.
    const std::pair<const char*, Qt::Key> focusKeys[] = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    // Each panel gives five rows: a click, its access key with Alt, and the three focus keys, ten
    // rows in all. Qt's letter key codes equal their capital ASCII letters, so char(Qt::Key_R)
    // names the row Alt+R, matching the &R of "&Reset".
    for (const auto& [button, accessKey, panel] :
         {std::tuple("Reset_BTN", Qt::Key_R, 1), std::tuple("Reset2_BTN", Qt::Key_S, 2)}) {
        QTest::addRow("%s click", button) << button << 0 << panel;
        QTest::addRow("Alt+%c", char(accessKey)) << "" << int(accessKey) << panel;
        for (const auto& [keyName, key] : focusKeys) {
            QTest::addRow("%s %s", button, keyName) << button << int(key) << panel;
        }
    }
}

void ReadoutGroupTest::resetsTouchOnlyTheirOwnPanel() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, panel);
    PickBoth();
    if (button.isEmpty()) {
        // With no button named, the key goes to whichever widget holds the focus, so the button
        // can be reached only through its access key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    } else if (key != 0) {
        // The button takes the focus first so that Return, Enter and Space act as they would on a
        // focused button.
        Find(button)->setFocus();
        QTest::keyClick(Find(button), Qt::Key(key));
    } else {
        Click(button);
    }

    const QStringList fourBandStripes{"ColorLine1", "ColorLine2", "ColorLine3", "ColorLine4"};
    const QStringList fiveBandStripes{"ColorLine21", "ColorLine22", "ColorLine23", "ColorLine24",
                                      "ColorLine25"};
    const QStringList fourBandBoxes{"Ohm_TXT", "KOhm_TXT", "MOhm_TXT", "Tolerance_TXT"};
    const QStringList fiveBandBoxes{"Ohm2_TXT", "KOhm2_TXT", "MOhm2_TXT", "Tolerance2_TXT"};
    const QStringList picked4{"4700", "4.7", "0.0047", "+/- 5"};
    const QStringList picked5{"1000", "1", "0.001", "+/- 0.25"};

    // Panel 1 is the four-band panel, whose button is Reset_BTN.
    const QStringList& resetBoxes = panel == 1 ? fourBandBoxes : fiveBandBoxes;
    // An access key presses the button the way a click does, after the
    // button has shown itself pressed for a moment.
    QTRY_COMPARE(BoxText(resetBoxes[0]), QStringLiteral("0"));
    const QStringList& keptBoxes = panel == 1 ? fiveBandBoxes : fourBandBoxes;
    const QStringList& kept = panel == 1 ? picked5 : picked4;
    // All four boxes of the reset panel read 0, while the other panel keeps the texts PickBoth
    // gave it; e.g. a four-band reset leaves 1000, 1, 0.001 and +/- 0.25.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(BoxText(resetBoxes[i]), QStringLiteral("0"));
        QCOMPARE(BoxText(keptBoxes[i]), kept[i]);
    }
    // After a reset the five-band stripes are a lighter blue than at start.
    const QColor afterReset = panel == 1 ? QColor("#ffe0c0") : QColor("#91bde1");
    for (const QString& stripe : panel == 1 ? fourBandStripes : fiveBandStripes) {
        QCOMPARE(StripeColor(stripe), afterReset);
    }
    // The stripes of the panel that was not reset keep their picked colours, and only the first
    // and last are sampled.
    if (panel == 1) {
        QCOMPARE(StripeColor("ColorLine21"), QColor("#7f6337"));
        QCOMPARE(StripeColor("ColorLine25"), QColor("#0db4f2"));
    } else {
        QCOMPARE(StripeColor("ColorLine1"), QColor("#f1e235"));
        QCOMPARE(StripeColor("ColorLine4"), QColor("#e8c500"));
    }
}

void ReadoutGroupTest::toleranceChangesOnlyItsOwnBox() {
    Click("Color114");
    Click("Color132");
    // Color149S is used rather than PickBoth's Color149G, and the tolerance reads +/- 10 instead
    // of +/- 5.
    Click("Color149S");
    QCOMPARE(BoxText("Tolerance_TXT"), QStringLiteral("+/- 10"));
    QCOMPARE(BoxText("Ohm_TXT"), QStringLiteral("4000"));
    // No five-band colour has been clicked yet, so its tolerance box still reads 0. Color257 then
    // sets that box without giving Ohm2_TXT a value.
    QCOMPARE(BoxText("Tolerance2_TXT"), QStringLiteral("0"));
    Click("Color257");
    QCOMPARE(BoxText("Tolerance2_TXT"), QStringLiteral("+/- 0.10"));
    QCOMPARE(BoxText("Tolerance_TXT"), QStringLiteral("+/- 10"));
    QCOMPARE(BoxText("Ohm2_TXT"), QStringLiteral("0"));
}

void ReadoutGroupTest::boxesCannotBeEditedButCanBeCopied() {
    Click("Color114");
    Click("Color132");
    auto* box = Find<QLineEdit>("Ohm_TXT");
    box->setFocus();
    // Typing and Backspace on the read-only box leave the 4000 the clicks produced, yet selectAll
    // still selects it, so the text can still be copied.
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("4000"));
    box->selectAll();
    QCOMPARE(box->selectedText(), QStringLiteral("4000"));
}

void ReadoutGroupTest::startFocusAndTabOrder() {
    // Ohm_TXT holds the focus as the window opens, before any key is pressed.
    QCOMPARE(QApplication::focusWidget(), Find("Ohm_TXT"));
    // Ten Tabs walk both panels, boxes first and then the reset button, and the tenth returns to
    // Ohm_TXT. The chain is closed and contains no label.
    const QStringList order{"KOhm_TXT",  "MOhm_TXT",  "Tolerance_TXT",  "Reset_BTN",  "Ohm2_TXT",
                            "KOhm2_TXT", "MOhm2_TXT", "Tolerance2_TXT", "Reset2_BTN", "Ohm_TXT"};
    for (const QString& next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void ReadoutGroupTest::boxesSpeakTheirQuantityAndText() {
    Click("Color114");
    Click("Color132");
    // The accessible Name is spoken text, not the object name, and Value follows the box: 4 for
    // the 4000 the clicks chose.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find("KOhm_TXT"));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Four-band value in kiloohm"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("4"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Find("Reset2_BTN"))->text(QAccessible::Name),
             QStringLiteral("Reset five-band"));
}

}  // namespace ringmark::testing

// The widgets need a QApplication, which QTEST_MAIN creates before it runs the slots.
QTEST_MAIN(ringmark::testing::ReadoutGroupTest)
#include "readout_group_test.moc"
