// Build-time helper: paints the program's icon into the PNG sizes the
// hicolor icon theme expects, and into a Windows icon file.
//
//   render_icon [--png-dir DIR] [--ico FILE] SIZE...
//       --png-dir   writes DIR/SIZExSIZE.png for each size
//       --ico       writes FILE, a Windows icon holding each size (up to 256)
//                   as a PNG image
//
// The same sizes give the same bytes on every run.

#include <QBuffer>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "window/drawing.h"

namespace {

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The icon file format: a header, one 16-byte directory entry per image,
// then the images. Windows reads an image that starts with the PNG
// signature as a PNG; a width or height of 256 is written as 0.
QByteArray IcoFile(const std::vector<QByteArray>& pngs, const std::vector<int>& sizes) {
    constexpr quint32 kHeaderSize = 6;
    constexpr quint32 kEntrySize = 16;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(pngs.size());
    out << quint16(0) << quint16(1) << count;  // reserved, type 1: icon, image count
    quint32 offset = kHeaderSize + kEntrySize * count;
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const auto side = static_cast<quint8>(sizes[i] == 256 ? 0 : sizes[i]);
        const auto length = static_cast<quint32>(pngs[i].size());
        // width, height, palette size, reserved, colour planes, bits per
        // pixel, image length, image offset
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << length
            << offset;
        offset += length;
    }
    for (const QByteArray& png : pngs) out.writeRawData(png.constData(), png.size());
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
    // The build runs it where there may be no screen (and under Wine in the
    // Windows build): it paints into images only.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    QTextStream err(stderr);
    QString pngDir;
    QString icoPath;
    std::vector<int> sizes;
    bool ok = true;
    for (qsizetype i = 0; ok && i < args.size(); ++i) {
        if (args[i] == "--png-dir" && i + 1 < args.size()) {
            pngDir = args[++i];
        } else if (args[i] == "--ico" && i + 1 < args.size()) {
            icoPath = args[++i];
        } else {
            const int size = args[i].toInt(&ok);
            ok = ok && size > 0;
            sizes.push_back(size);
        }
    }
    const bool fitIco = icoPath.isEmpty() ||
                        std::all_of(sizes.begin(), sizes.end(), [](int s) { return s <= 256; });
    if (!ok || !fitIco || sizes.empty() || (pngDir.isEmpty() && icoPath.isEmpty())) {
        err << "usage: render_icon [--png-dir DIR] [--ico FILE] SIZE...\n"
               "       (a Windows icon holds sizes up to 256)\n";
        return 2;
    }

    const ringmark::Drawing icon(ringmark::DrawingName::Icon);
    std::vector<QByteArray> pngs;
    for (int size : sizes) pngs.push_back(Png(icon.Image({size, size})));
    for (std::size_t i = 0; !pngDir.isEmpty() && i < sizes.size(); ++i) {
        const QString path = QStringLiteral("%1/%2x%2.png").arg(pngDir).arg(sizes[i]);
        if (!Write(path, pngs[i])) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    if (!icoPath.isEmpty() && !Write(icoPath, IcoFile(pngs, sizes))) {
        err << "cannot write " << icoPath << "\n";
        return 1;
    }
    return 0;
}
