#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <random>
#include <utility>

#include "tests/window/window_fixture.h"

namespace ringmark::testing {
namespace {

// Resident memory of this process in KiB, or -1 where the system does not
// say it through /proc (Windows; Wine runs the test as a Linux process, so
// there it is read).
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class MainWindowTest : public WindowFixture {
    Q_OBJECT
  private slots:
    void attributes();
    void fixedSizeWithoutMaximize();
    void childGeometry_data();
    void childGeometry();
    void clockIsFilledBeforeTheFirstShow();
    void clockFollowsTheTimer();
    void clockRepaintsOnlyWhenItsTextChanges();
    void clockDigitsStayReadableInAScriptNoFontHas_data();
    void clockDigitsStayReadableInAScriptNoFontHas();
    void minimizeAndRestoreKeepState();
    void noCaptionIsClipped();
    void captionsSetAlikeShareOneFont_data();
    void captionsSetAlikeShareOneFont();
    void darkDesktopPaletteStaysOutside();
    void desktopColorsAndFontsStayOutside_data();
    void desktopColorsAndFontsStayOutside();
    void rightToLeftKeepsTheLayout_data();
    void rightToLeftKeepsTheLayout();
    void randomClicksKeepWindowAndPanelsInAgreement();
};

void MainWindowTest::attributes() {
    QCOMPARE(window().objectName(), QStringLiteral("RingmarkToResistanceValue_FORM"));
    QCOMPARE(window().windowTitle(), QStringLiteral("Ringmark to Resistance Value Converter"));
    QCOMPARE(window().palette().color(QPalette::Window), QColor(155, 177, 155));
    QVERIFY(!window().windowIcon().isNull());
    QVERIFY(!window().windowIcon().pixmap(64, 64).isNull());
    QVERIFY(!Find<QLabel>("lbl_Info")->text().isEmpty());
    QVERIFY(Find<QLabel>("Label15")->alignment() & Qt::AlignRight);
}

void MainWindowTest::fixedSizeWithoutMaximize() {
    QCOMPARE(window().size(), QSize(681, 450));
    QCOMPARE(window().minimumSize(), QSize(681, 450));
    QCOMPARE(window().maximumSize(), QSize(681, 450));
    const Qt::WindowFlags flags = window().windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    window().resize(900, 700);
    QCOMPARE(window().size(), QSize(681, 450));
}

void MainWindowTest::childGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Band4Code_FRM") << "Band4Code_FRM" << QRect(120, 120, 3855, 5895);
    QTest::newRow("Band5Code_FRM") << "Band5Code_FRM" << QRect(6240, 120, 3855, 5895);
    QTest::newRow("lbl_Info") << "lbl_Info" << QRect(2220, 6240, 5895, 255);
    QTest::newRow("Label15") << "Label15" << QRect(6840, 6480, 3255, 255);
}

void MainWindowTest::childGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget* child = Find(name);
    QVERIFY(child);
    QCOMPARE(child->parentWidget(), &window());
    QCOMPARE(child->geometry(), Pixels(twips));
}

void MainWindowTest::clockIsFilledBeforeTheFirstShow() {
    const MainWindow hidden([] { return fakeNow; });
    QVERIFY(!hidden.isVisible());
    const QString text = hidden.findChild<QLabel*>("Label15")->text();
    QCOMPARE(text, UsersClockText(fakeNow));
    QVERIFY2(text.contains(QLatin1String("33:07")), qPrintable(text));
}

void MainWindowTest::clockFollowsTheTimer() {
    auto* timer = Find<QTimer>("Timer1");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 500);
    fakeNow += std::chrono::seconds(60);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    const QString text = Find<QLabel>("Label15")->text();
    QCOMPARE(text, UsersClockText(fakeNow));
    QVERIFY2(text.contains(QLatin1String("34:07")), qPrintable(text));
}

void MainWindowTest::clockRepaintsOnlyWhenItsTextChanges() {
    auto* clock = Find<QLabel>("Label15");
    auto* timer = Find<QTimer>("Timer1");
    PaintCounter counter;
    clock->installEventFilter(&counter);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));  // same second
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    fakeNow += std::chrono::seconds(1);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QTRY_VERIFY(counter.paints > 0);
}

void MainWindowTest::clockDigitsStayReadableInAScriptNoFontHas_data() {
    QTest::addColumn<QByteArray>("locale");
    // Tamil spells the clock line's AM/PM, and Qt draws Tamil only in a
    // font made for it: without one it would draw that word and the digits
    // beside it as empty boxes, warning for every font it tried. Japanese
    // writes its dates and times with Han characters, which Qt draws as
    // empty boxes where no CJK font is installed. (Where such a font is
    // installed, the words are drawn too, and Qt notes each face it passes
    // over for Tamil, which the program keeps to itself.)
    QTest::newRow("tamil") << QByteArray("ta_IN.UTF-8");
    QTest::newRow("japanese") << QByteArray("ja_JP.UTF-8");
    QTest::newRow("japanese_euc") << QByteArray("ja_JP.EUC-JP");
}

void MainWindowTest::clockDigitsStayReadableInAScriptNoFontHas() {
    QFETCH(QByteArray, locale);
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!\\s*OpenType support missing for )")));
    const auto restore = qScopeGuard([] { qputenv("LC_ALL", "C"); });
    if (!SetUsersLocale(locale)) QSKIP("the user's locale is not the environment's here");
    MainWindow shown([] { return fakeNow; });
    auto* clock = shown.findChild<QLabel*>(QStringLiteral("Label15"));
    QVERIFY(clock);
    for (const char* digits : {"33", "07"}) {
        QVERIFY2(clock->text().contains(QLatin1String(digits)), qPrintable(clock->text()));
    }

    // Every character is drawn by a real font, one glyph each, none of
    // them a font's empty box (glyph 0).
    QTextLayout layout(clock->text(), clock->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype drawn = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QVERIFY(!run.rawFont().familyName().isEmpty());
        QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(clock->text()));
        drawn += run.glyphIndexes().size();
    }
    QCOMPARE(drawn, clock->text().size());
    // Screen readers need no font: they get the locale's own words.
    const QString read =
        clock->accessibleName().isEmpty() ? clock->text() : clock->accessibleName();
    QVERIFY(!read.contains(QChar(QChar::ReplacementCharacter)));
    QVERIFY(read.contains(QStringLiteral("33")));
}

void MainWindowTest::minimizeAndRestoreKeepState() {
    for (const char* name :
         {"Color114", "Color127", "Color132", "Color211", "Color242", "Color258"})
        Click(name);
    window().showMinimized();
    QCoreApplication::processEvents();
    window().showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QCOMPARE(BoxText("Ohm_TXT"), QStringLiteral("4700"));
    QCOMPARE(BoxText("Ohm2_TXT"), QStringLiteral("10000"));
    QCOMPARE(BoxText("Tolerance2_TXT"), QStringLiteral("+/- 0.05"));
    QCOMPARE(StripeColor("ColorLine2"), QColor("#9841a5"));
    QCOMPARE(StripeColor("ColorLine25"), QColor("#808080"));
}

void MainWindowTest::noCaptionIsClipped() {
    // The designed sizes assume a narrow 8-point dialog font; whatever fonts
    // the machine has, every caption must fit. CTest runs this again with
    // fontconfig set-ups that offer only DejaVu Sans or Liberation Sans.
    qInfo("dialog font: %s", qPrintable(QFontInfo(window().font()).family()));
    int checked = 0;
    for (const QLabel* label : window().findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QSize needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().ascent() + label->fontMetrics().descent() <= label->height(),
                 qPrintable(label->objectName()));
        ++checked;
    }
    for (const QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        // A push button's text stays clear of its bevel; a caption (None
        // Color) needs room for its text alone.
        const int advance =
            button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        QVERIFY2(qobject_cast<const QPushButton*>(button) ? advance + 8 <= button->width()
                                                          : advance <= button->width(),
                 qPrintable(button->objectName()));
        ++checked;
    }
    for (const QGroupBox* frame : window().findChildren<QGroupBox*>()) {
        QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width());
        ++checked;
    }
    QVERIFY(checked > 50);

    // The longest values and tolerances: a box scrolls a text too long for
    // it and cuts it at the left, which reads as another value. A box draws
    // its text 3 pixels inside its left and right edges, and inside the
    // frame's lines above and below.
    for (const char* swatch : {"Color119", "Color129", "Color137", "Color149S", "Color219",
                               "Color229", "Color239", "Color247", "Color256"}) {
        Click(swatch);
    }
    QCOMPARE(BoxText("Ohm2_TXT"), QStringLiteral("9990000000"));
    for (const QLineEdit* box : window().findChildren<QLineEdit*>()) {
        const QFontMetrics metrics = box->fontMetrics();
        QVERIFY2(metrics.horizontalAdvance(box->text()) <= box->width() - 6,
                 qPrintable(box->objectName() + ": " + box->text()));
        QVERIFY2(metrics.ascent() + metrics.descent() <= box->height() - 2,
                 qPrintable(QStringLiteral("%1: %2 + %3 pixels high, font %4 pt")
                                .arg(box->objectName())
                                .arg(metrics.ascent())
                                .arg(metrics.descent())
                                .arg(box->font().pointSizeF())));
    }
}

void MainWindowTest::captionsSetAlikeShareOneFont_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("color names") << QStringList{
        "Black_LBL",  "Brown_LBL", "Red_LBL",   "Orange_LBL", "Yellow_LBL", "Green_LBL", "Blue_LBL",
        "Violet_LBL", "Grey_LBL",  "White_LBL", "Gold_LBL",   "Silver_LBL", "Label12",   "Label11",
        "Label10",    "Label9",    "Label8",    "Label7",     "Label6",     "Label5",    "Label4",
        "Label3",     "Label2",    "Label1",    "NoneColor"};
    QTest::newRow("band headings") << QStringList{
        "Digit11_LBL", "Digit12_LBL", "Multiplier1_LBL", "Tolerance1_LBL", "Digit21_LBL",
        "Digit22_LBL", "Digit23_LBL", "Multiplier2_LBL", "Tolerance3_LBL"};
    QTest::newRow("arrows") << QStringList{"Label14", "Label13"};
    QTest::newRow("units") << QStringList{"KOhm_LBL",  "MOhm_LBL",  "TolerancePercent_LBL",
                                          "KOhm2_LBL", "MOhm2_LBL", "TolerancePercent2_LBL"};
    QTest::newRow("readout headings")
        << QStringList{"Value_LBL", "Tolerance2_LBL", "Value2_LBL", "Tolerance4_LBL"};
    QTest::newRow("reset buttons") << QStringList{"Reset_BTN", "Reset2_BTN"};
}

void MainWindowTest::captionsSetAlikeShareOneFont() {
    // Where a face is too wide for the design (CTest runs this in font
    // set-ups without the narrow face), captions set alike are narrowed
    // alike: one column of names in one width, not each its own.
    QFETCH(QStringList, names);
    const QWidget* first = Find(names.first());
    QVERIFY(first);
    for (const QString& name : names) {
        const QWidget* caption = Find(name);
        QVERIFY(caption);
        QVERIFY2(caption->font() == first->font(),
                 qPrintable(QStringLiteral("%1: %2 pt, stretch %3; %4: %5 pt, stretch %6")
                                .arg(name)
                                .arg(caption->font().pointSizeF())
                                .arg(caption->font().stretch())
                                .arg(names.first())
                                .arg(first->font().pointSizeF())
                                .arg(first->font().stretch())));
    }
}

void MainWindowTest::darkDesktopPaletteStaysOutside() {
    // A dark desktop theme: light text on dark ground.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(230, 230, 230), QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    MainWindow other([] { return fakeNow; });
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    const auto darkText = [&other](const char* name, QPalette::ColorRole role) {
        const QColor color = other.findChild<QWidget*>(name)->palette().color(role);
        QVERIFY2(qGray(color.rgb()) < 80,
                 qPrintable(QStringLiteral("%1: %2").arg(name, color.name())));
    };
    darkText("Black_LBL", QPalette::WindowText);
    darkText("Label15", QPalette::WindowText);
    darkText("Ohm_TXT", QPalette::Text);
    darkText("Reset_BTN", QPalette::ButtonText);
    QCOMPARE(other.findChild<QWidget*>("Ohm_TXT")->palette().color(QPalette::Base),
             QColor(200, 213, 200));
    // A dash of the four-band tolerance column, painted in the window-text colour.
    const QImage frame = other.findChild<QWidget*>("Band4Code_FRM")->grab().toImage();
    QCOMPARE(frame.pixelColor(2880 / 15 + 8, 2640 / 15), QColor(Qt::black));
}

void MainWindowTest::desktopColorsAndFontsStayOutside_data() {
    // What a desktop's platform theme sets: the application's palette and
    // font, or (as Qt's GTK theme does) one for a class of controls.
    QTest::addColumn<QList<QByteArray>>("classes");  // empty: the whole application
    QTest::addColumn<bool>("font");                  // a font, else a palette
    const QList<QByteArray> controls{"QLabel", "QLineEdit", "QAbstractButton", "QPushButton",
                                     "QGroupBox"};
    QTest::newRow("dark application palette") << QList<QByteArray>{} << false;
    QTest::newRow("dark palettes of controls") << controls << false;
    QTest::newRow("bold italic application font") << QList<QByteArray>{} << true;
    QTest::newRow("bold italic fonts of controls") << controls << true;
}

void MainWindowTest::desktopColorsAndFontsStayOutside() {
    QFETCH(const QList<QByteArray>, classes);
    QFETCH(const bool, font);
    // Two windows side by side, neither active, so that focus draws alike.
    const auto shot = [] {
        MainWindow shown([] { return fakeNow; });
        shown.show();
        return QTest::qWaitForWindowExposed(&shown) ? shown.grab().toImage() : QImage();
    };
    const QImage plain = shot();
    QVERIFY(!plain.isNull());

    QPalette dark(QColor(230, 230, 230), QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    QFont serif(QStringLiteral("DejaVu Serif"), 13, QFont::Bold, true);
    serif.setUnderline(true);
    const QPalette palette = QApplication::palette();
    const QFont applicationFont = QApplication::font();
    // Qt keeps a class's palette or font once set; the same as the
    // application's again stands for none.
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(palette);
        QApplication::setFont(applicationFont);
        for (const QByteArray& name : classes) {
            QApplication::setPalette(palette, name.constData());
            QApplication::setFont(applicationFont, name.constData());
        }
    });
    if (classes.isEmpty()) {
        font ? QApplication::setFont(serif) : QApplication::setPalette(dark);
    }
    for (const QByteArray& name : classes) {
        font ? QApplication::setFont(serif, name.constData())
             : QApplication::setPalette(dark, name.constData());
    }
    QCOMPARE(shot(), plain);
}

void MainWindowTest::rightToLeftKeepsTheLayout_data() {
    QTest::addColumn<QString>("locale");  // LC_ALL for the window
    QTest::addColumn<bool>("reversed");   // the application laid out right to left
    // Pashto writes its dates right to left and its decimal separator is
    // two bytes long.
    QTest::newRow("Pashto locale") << "ps_AF.UTF-8" << false;
    QTest::newRow("-reverse") << "C" << true;
}

void MainWindowTest::rightToLeftKeepsTheLayout() {
    QFETCH(QString, locale);
    QFETCH(bool, reversed);
    // The frame captions as a left-to-right C-locale window draws them.
    constexpr const char* kFrames[] = {"Band4Code_FRM", "Band5Code_FRM"};
    const QRect kCaption(0, 0, 140, 14);
    QImage captions[std::size(kFrames)];
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        captions[i] = Find(kFrames[i])->grab(kCaption).toImage();
    }
    const auto restore = qScopeGuard([] {
        qputenv("LC_ALL", "C");
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });
    if (!SetUsersLocale(locale.toUtf8()) && !reversed) {
        QSKIP("the user's locale is not the environment's here");
    }
    if (reversed) QApplication::setLayoutDirection(Qt::RightToLeft);
    MainWindow other([] { return fakeNow; });
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    for (const char* swatch : {"Color114", "Color127", "Color139G"}) {
        QTest::mouseClick(other.findChild<QWidget*>(swatch), Qt::LeftButton);
    }

    // Columns of a control's picture that hold dark text pixels, inside the
    // frame a text box draws around itself.
    const auto ink = [&other](const char* name) {
        QWidget* control = other.findChild<QWidget*>(name);
        const QImage image = control->grab().toImage();
        const int border = qobject_cast<QLineEdit*>(control) ? 2 : 0;
        int first = image.width();
        int last = -1;
        for (int x = border; x < image.width() - border; ++x) {
            for (int y = border; y < image.height() - border; ++y) {
                if (qGray(image.pixel(x, y)) < 100) {
                    first = std::min(first, x);
                    last = x;
                    break;
                }
            }
        }
        return std::pair(first, last);
    };
    const auto flushRight = [&](const char* name, int margin) {
        const auto [first, last] = ink(name);
        const int width = other.findChild<QWidget*>(name)->width();
        QVERIFY2(last >= width - margin,
                 qPrintable(QStringLiteral("%1: text in columns %2..%3 of %4")
                                .arg(name)
                                .arg(first)
                                .arg(last)
                                .arg(width)));
    };
    if (!reversed) {
        QVERIFY(other.findChild<QLabel*>("Label15")->text().isRightToLeft());
        QCOMPARE(other.findChild<QLineEdit*>("Ohm_TXT")->text(), QStringLiteral("4\u066b7"));
    }
    // Frame captions read as they do left to right ("4 Band Ringmark", not
    // "Band Ringmark 4").
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        QCOMPARE(other.findChild<QWidget*>(kFrames[i])->grab(kCaption).toImage(), captions[i]);
    }
    flushRight("Label15", 3);
    flushRight("Ohm_TXT", 8);
    flushRight("Silver_LBL", 3);         // color names all end at the same place
    QVERIFY(ink("Ohm_LBL").first <= 3);  // unit names start flush left
}

void MainWindowTest::randomClicksKeepWindowAndPanelsInAgreement() {
    constexpr int kOperations = 4000;
    constexpr int kWarmUp = 500;
    std::mt19937 random(20261212);
    const auto pick = [&random](int high) {
        return std::uniform_int_distribution<int>(0, high)(random);
    };

    // Everything a click can change something with, and the two access keys.
    QList<QWidget*> targets;
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>())
        targets.append(button);
    QCOMPARE(targets.size(), 78 + 2 + 1);  // swatches, reset buttons, None Color
    QVERIFY(targets.contains(Find("NoneColor")));
    const std::pair<Qt::Key, const char*> accessKeys[] = {{Qt::Key_R, "Reset_BTN"},
                                                          {Qt::Key_S, "Reset2_BTN"}};

    struct Mirror {
        PanelKind kind;
        QStringList boxes;
        QStringList stripes;
    };
    const Mirror mirrors[] = {
        {PanelKind::FourBand,
         {"Ohm_TXT", "KOhm_TXT", "MOhm_TXT", "Tolerance_TXT"},
         {"ColorLine1", "ColorLine2", "ColorLine3", "ColorLine4"}},
        {PanelKind::FiveBand,
         {"Ohm2_TXT", "KOhm2_TXT", "MOhm2_TXT", "Tolerance2_TXT"},
         {"ColorLine21", "ColorLine22", "ColorLine23", "ColorLine24", "ColorLine25"}},
    };

    const qsizetype objectsBefore = window().findChildren<QObject*>().size();
    [[maybe_unused]] long residentAfterWarmUp = 0;  // read only where the growth check runs
    for (int op = 0; op < kOperations; ++op) {
        if (op == kWarmUp) residentAfterWarmUp = ResidentKb();
        if (pick(99) == 0) {
            const auto& [key, buttonName] = accessKeys[pick(1)];
            QTest::keyClick(&window(), key, Qt::AltModifier);
            auto* button = Find<QAbstractButton>(buttonName);
            QTRY_VERIFY(!button->isDown());  // the access key's click has landed
        } else {
            QTest::mouseClick(targets[pick(static_cast<int>(targets.size()) - 1)], Qt::LeftButton);
        }
        if (op % 50 == 0) QCoreApplication::processEvents();  // let the repaints run

        for (const Mirror& m : mirrors) {
            const BandPanel& panel = window().Panel(m.kind);
            for (int t = 0; t < kReadoutCount; ++t) {
                QCOMPARE(BoxText(m.boxes[t]), QString::fromStdString(panel.Text(Readout(t))));
            }
            for (int s = 0; s < panel.StripeCount(); ++s) {
                const Rgb c = panel.StripeColor(s);
                QCOMPARE(StripeColor(m.stripes[s]), QColor(c.r, c.g, c.b));
            }
        }
    }
    QCOMPARE(window().findChildren<QObject*>().size(), objectsBefore);
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose; elsewhere the
    // process must not grow with use.
    if (residentAfterWarmUp < 0) QSKIP("this system does not say how much memory a process holds");
    const long growth = ResidentKb() - residentAfterWarmUp;
    QVERIFY2(growth < 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
}

}  // namespace ringmark::testing

QTEST_MAIN(ringmark::testing::MainWindowTest)
#include "main_window_test.moc"
