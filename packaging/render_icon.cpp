// Build-time helper: renders the scalable icon into the PNG sizes the hicolor
// icon theme expects, for desktops that do not read SVG icons.
//
//   render_icon ICON.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: render_icon ICON.svg OUT_DIR SIZE...\n";
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        err << "cannot read " << args[0] << "\n";
        return 1;
    }
    for (const QString& sizeText : args.mid(2)) {
        const int size = sizeText.toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString path = QStringLiteral("%1/%2x%2.png").arg(args[1]).arg(size);
        if (!image.save(path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
