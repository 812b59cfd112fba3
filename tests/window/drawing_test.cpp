// The pictures painted in code against their SVG sources rendered by Qt SVG:
// the same pixels at every scale the window is shown at and every icon size.

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "window/drawing.h"

namespace ringmark::testing {
namespace {

struct Picture {
    DrawingName name;
    const char* file;  // in window/resources
};
constexpr Picture kPictures[] = {
    {DrawingName::FourBandResistor, "resistor_four_band.svg"},
    {DrawingName::FiveBandResistor, "resistor_five_band.svg"},
    {DrawingName::Icon, "ringmark.svg"},
};

// Screen scales the window is shown at; each picture is drawn at its
// designed size where the frame puts it (16, 80), at the origin, and at an
// odd place that falls between device pixels at 1.25.
constexpr qreal kScales[] = {1, 1.25, 1.5, 2};
constexpr QPointF kPlaces[] = {{16, 80}, {0, 0}, {3, 5}};
// The sizes the icon is rendered at: the window's, the hicolor theme's and
// the Windows icon's.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QByteArray SvgSource(const char* file) {
    QFile source(QStringLiteral(RINGMARK_SVG_DIR "/%1").arg(file));
    if (!source.open(QIODevice::ReadOnly)) qFatal("cannot read %s", file);
    return source.readAll();
}

// One rendering: a transparent image at `scale` with the picture spread
// over `target` (logical pixels), with a margin; or, for an icon, an image
// the picture fills (the window's icon and the icon files are made so).
struct Rendering {
    qreal scale;
    QRectF target;
    bool filled = false;
};

QImage Blank(const Rendering& r) {
    const QRectF area = r.filled ? r.target : r.target.adjusted(0, 0, 8, 8);
    QImage image(static_cast<int>(std::ceil(area.right() * r.scale)),
                 static_cast<int>(std::ceil(area.bottom() * r.scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(r.scale);
    image.fill(Qt::transparent);
    return image;
}

QImage ByQtSvg(const QByteArray& svg, const Rendering& r) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) qFatal("Qt SVG cannot read a picture");
    QImage image = Blank(r);
    QPainter painter(&image);
    if (r.filled) {
        renderer.render(&painter);
    } else {
        renderer.render(&painter, r.target);
    }
    return image;
}

QImage InCode(DrawingName name, const Rendering& r) {
    if (r.filled) return Drawing(name).Image(r.target.size().toSize());
    QImage image = Blank(r);
    QPainter painter(&image);
    Drawing(name).Paint(painter, r.target);
    return image;
}

// Every rendering the tests compare: each picture at each scale and place
// at its designed size, and the icon at each icon size.
struct Case {
    QByteArray label;
    Picture picture;
    Rendering rendering;
};
QList<Case> AllCases() {
    QList<Case> cases;
    for (const Picture& picture : kPictures) {
        const QSizeF size = Drawing(picture.name).Size();
        for (qreal scale : kScales) {
            for (QPointF place : kPlaces) {
                cases.push_back({QStringLiteral("%1 at %2,%3 scale %4")
                                     .arg(picture.file)
                                     .arg(place.x())
                                     .arg(place.y())
                                     .arg(scale)
                                     .toUtf8(),
                                 picture,
                                 {scale, QRectF(place, size)}});
            }
        }
    }
    for (int size : kIconSizes) {
        cases.push_back({QStringLiteral("icon %1 px").arg(size).toUtf8(),
                         kPictures[2],
                         {1, QRectF(0, 0, size, size), true}});
    }
    return cases;
}

// How many pixels differ; the first one in `where`.
int DifferingPixels(const QImage& a, const QImage& b, QString* where) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y);
            const QRgb pb = b.pixel(x, y);
            if (pa == pb) continue;
            if (count++ == 0) {
                *where = QStringLiteral("first at %1,%2: #%3 instead of #%4")
                             .arg(x)
                             .arg(y)
                             .arg(pb, 8, 16, QLatin1Char('0'))
                             .arg(pa, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return count;
}

// Faults the comparison must see: each edit of an SVG source gives a
// picture that some rendering above tells from the one painted in code.
// (Joins are not among them: every corner of the outlines is smooth, each
// curve leaving in the direction the line before it ran, so the join style
// shows nowhere, and a round or miter join gives the same pixels.)
struct Fault {
    const char* what;
    int picture;  // index in kPictures
    const char* from;
    const char* to;
};
constexpr Fault kFaults[] = {
    {"body colour one step off", 0, "fill=\"#C9AD81\"", "fill=\"#C9AD80\""},
    {"lead colour one step off", 1, "fill=\"#B4B4B4\"", "fill=\"#B4B4B5\""},
    {"thinner outline", 0, "stroke-width=\"1.5\" stroke-linejoin",
     "stroke-width=\"1.4\" stroke-linejoin"},
    {"thicker cap lines", 1, "stroke-width=\"1.5\" stroke-linecap",
     "stroke-width=\"1.6\" stroke-linecap"},
    {"flat caps on the cap lines", 0, " stroke-linecap=\"round\"", ""},
    {"lead one pixel lower", 0, "y=\"30\"", "y=\"31\""},
    {"body corner one pixel wider", 1, "Q199 3 199 14", "Q200 3 200 14"},
    {"icon band one pixel right", 2, "x=\"26\"", "x=\"27\""},
    {"icon ground's corners rounder", 2, "rx=\"9.92\"", "rx=\"11\""},
    {"icon turned one degree more", 2, "rotate(-45 32 32)", "rotate(-46 32 32)"},
};

}  // namespace

class DrawingTest : public QObject {
    Q_OBJECT
  private slots:
    void paintsWhatQtSvgRenders_data();
    void paintsWhatQtSvgRenders();
    void comparisonSeesFaults_data();
    void comparisonSeesFaults();
};

void DrawingTest::paintsWhatQtSvgRenders_data() {
    QTest::addColumn<int>("caseIndex");
    const QList<Case> cases = AllCases();
    for (int i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].label.constData()) << i;
}

void DrawingTest::paintsWhatQtSvgRenders() {
    QFETCH(int, caseIndex);
    const Case c = AllCases()[caseIndex];
    const QImage expected = ByQtSvg(SvgSource(c.picture.file), c.rendering);
    const QImage actual = InCode(c.picture.name, c.rendering);
    QString where;
    const int differing = DifferingPixels(expected, actual, &where);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, %2").arg(differing).arg(where)));
}

void DrawingTest::comparisonSeesFaults_data() {
    QTest::addColumn<int>("faultIndex");
    for (int i = 0; i < static_cast<int>(std::size(kFaults)); ++i)
        QTest::newRow(kFaults[i].what) << i;
}

void DrawingTest::comparisonSeesFaults() {
    QFETCH(int, faultIndex);
    const Fault& fault = kFaults[faultIndex];
    const Picture& picture = kPictures[fault.picture];
    QByteArray svg = SvgSource(picture.file);
    QVERIFY2(svg.count(fault.from) == 1, "the edit must change exactly one place");
    svg.replace(fault.from, fault.to);
    int differing = 0;
    for (const Case& c : AllCases()) {
        if (c.picture.name != picture.name) continue;
        QString where;
        differing +=
            DifferingPixels(ByQtSvg(svg, c.rendering), InCode(c.picture.name, c.rendering), &where);
    }
    QVERIFY(differing > 0);
}

}  // namespace ringmark::testing

QTEST_MAIN(ringmark::testing::DrawingTest)
#include "drawing_test.moc"
