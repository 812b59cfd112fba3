// The Windows icon file render_icon writes: read back by the format's own
// rules, it holds each size as a PNG of that size showing the program's
// icon, and two runs give the same bytes.
//
//   windows_icon_test RENDER_ICON

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "window/drawing.h"

namespace ringmark::testing {
namespace {

QString g_renderIcon;

const QList<int> kSizes{16, 24, 32, 48, 64, 128, 256};

// Runs render_icon without a display, as a build machine (or Wine at build
// time) does; its exit status.
int RenderIcon(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(environment);
    process.start(g_renderIcon, arguments);
    if (!process.waitForFinished(60000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

}  // namespace

class WindowsIconTest : public QObject {
    Q_OBJECT
  private slots:
    void holdsEverySizeAsAPngOfThatSize();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
};

void WindowsIconTest::holdsEverySizeAsAPngOfThatSize() {
    QTemporaryDir dir;
    QStringList sizes;
    for (int size : kSizes) sizes << QString::number(size);
    QCOMPARE(RenderIcon(QStringList{"--ico", dir.filePath("first.ico")} + sizes), 0);
    QCOMPARE(RenderIcon(QStringList{"--ico", dir.filePath("second.ico")} + sizes), 0);
    const QByteArray ico = ReadAll(dir.filePath("first.ico"));
    QVERIFY2(ico == ReadAll(dir.filePath("second.ico")), "two runs wrote different bytes");

    // Header: reserved 0, type 1 (icon), the image count.
    QVERIFY(ico.size() >= 6);
    QCOMPARE(U16(ico, 0), 0);
    QCOMPARE(U16(ico, 2), 1);
    QCOMPARE(U16(ico, 4), kSizes.size());
    // Directory entries of 16 bytes, then the images back to back, to the
    // end of the file.
    qsizetype expectedOffset = 6 + 16 * kSizes.size();
    QVERIFY(ico.size() >= expectedOffset);
    for (int i = 0; i < kSizes.size(); ++i) {
        const int size = kSizes[i];
        const qsizetype entry = 6 + 16 * i;
        const auto side = [&](qsizetype at) {  // 0 stands for 256
            const int value = static_cast<quint8>(ico[at]);
            return value == 0 ? 256 : value;
        };
        QCOMPARE(side(entry), size);
        QCOMPARE(side(entry + 1), size);
        QCOMPARE(static_cast<quint8>(ico[entry + 2]), 0);  // no palette
        QCOMPARE(static_cast<quint8>(ico[entry + 3]), 0);
        QCOMPARE(U16(ico, entry + 4), 1);   // colour planes
        QCOMPARE(U16(ico, entry + 6), 32);  // bits per pixel
        const quint32 length = U32(ico, entry + 8);
        const quint32 offset = U32(ico, entry + 12);
        QCOMPARE(qsizetype(offset), expectedOffset);
        QVERIFY(qsizetype(offset) + length <= ico.size());
        expectedOffset += length;

        const QByteArray png = ico.mid(offset, length);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = QImage::fromData(png, "PNG");
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // The icon itself, not a blank or another picture.
        QCOMPARE(
            image.convertToFormat(QImage::Format_ARGB32),
            Drawing(DrawingName::Icon).Image({size, size}).convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(qsizetype(ico.size()), expectedOffset);
}

void WindowsIconTest::refusesWhatItCannotWrite_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("larger than an icon holds") << QStringList{"--ico", "@/x.ico", "16", "257"} << 2;
    QTest::newRow("no size") << QStringList{"--ico", "@/x.ico"} << 2;
    QTest::newRow("a size that is no number") << QStringList{"--ico", "@/x.ico", "big"} << 2;
    QTest::newRow("no output") << QStringList{"16"} << 2;
    QTest::newRow("folder missing") << QStringList{"--ico", "@/missing/x.ico", "16"} << 1;
}

void WindowsIconTest::refusesWhatItCannotWrite() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QTemporaryDir dir;
    arguments.replaceInStrings("@", dir.path());
    QCOMPARE(RenderIcon(arguments), status);
    QVERIFY(!QFile::exists(dir.filePath("x.ico")));
}

}  // namespace ringmark::testing

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        qCritical("usage: windows_icon_test RENDER_ICON [QTest options]");
        return 2;
    }
    ringmark::testing::g_renderIcon = arguments.takeAt(1);
    ringmark::testing::WindowsIconTest test;
    return QTest::qExec(&test, arguments);
}

#include "windows_icon_test.moc"
