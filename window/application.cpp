#include "window/application.h"

#include <QApplication>
#include <QList>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

#include "window/design_look.h"
#include "window/design_style.h"
#include "window/desktop_session.h"

namespace ringmark {
namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are static strings
    QString text;
};
QList<HeldMessage> held;
bool holding = false;
// The display options given on the command line, which win over the
// environment.
QString platformOption;
QString displayOption;

// How one platform, as QT_QPA_PLATFORM or -platform name it (with options
// such as "xcb:display=:1"), reaches its display.
QString DescribePlatform(const QString& platform, bool missing) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (missing) {
        return QStringLiteral("the \"%1\" platform, whose Qt plugin is not installed").arg(name);
    }
    if (name == QLatin1String("xcb")) {
        // -display, or -platform xcb:display=NAME, or DISPLAY.
        static const QRegularExpression option(QStringLiteral("[:,]display=([^,]+)"));
        const QRegularExpressionMatch inPlatform = option.match(platform);
        const QString display = !displayOption.isEmpty() ? displayOption
                                : inPlatform.hasMatch()  ? inPlatform.captured(1)
                                                         : qEnvironmentVariable("DISPLAY");
        return display.isEmpty() ? QStringLiteral("X11, but DISPLAY is not set")
                                 : QStringLiteral("the X11 display \"%1\"").arg(display);
    }
    if (name.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("the Wayland display \"%1\"")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    }
    return QStringLiteral("the \"%1\" platform").arg(platform);
}

// Every platform the program tried, in order: Qt reports each one it could
// not start ("wayland;xcb" tries both).
QString TriedDisplays() {
    const QStringList given =
        (platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb"))
                                  : platformOption)
            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    static const QRegularExpression named(
        QStringLiteral("(Could not find )?the Qt platform plugin \"([^\"]+)\""));
    QStringList tried;
    for (const HeldMessage& message : held) {
        const QRegularExpressionMatch match = named.match(message.text);
        if (!match.hasMatch()) continue;
        // Keep the options given with the platform Qt names.
        QString platform = match.captured(2);
        for (const QString& entry : given) {
            if (entry.section(QLatin1Char(':'), 0, 0) == platform) platform = entry;
        }
        tried.append(DescribePlatform(platform, !match.captured(1).isEmpty()));
    }
    if (tried.isEmpty()) {
        for (const QString& entry : given) tried.append(DescribePlatform(entry, false));
    }
    tried.removeDuplicates();
    return tried.join(QLatin1String(", then "));
}

// Qt handles text in UTF-8 whatever LC_CTYPE says; where the locale names
// another codeset (the C locale of a bare environment, Latin-1 Icelandic)
// Qt switches LC_CTYPE to UTF-8 and says so on every start. The window's
// numbers and dates read their own locale categories, so the switch changes
// nothing it shows: the note is news to no one. A failed switch is still
// reported.
bool IsCodesetSwitchNote(const QString& text) {
    return text.startsWith(QLatin1String("Detected locale \"")) &&
           text.contains(QLatin1String("which is not UTF-8.\nQt depends on a UTF-8 locale, and has "
                                       "switched to"));
}

// Where a caption's face has no tables for a script that needs them (the
// clock line's Tamil AM/PM in Liberation Sans Narrow), Qt notes it each time
// it passes the face over, then draws the text with an installed font that
// has them: the note tells of a fallback that worked. (Where no font has the
// script, the window shows no such text.)
bool IsFallbackNote(const QString& text) {
    return text.trimmed().startsWith(QLatin1String("OpenType support missing for "));
}

bool IsNewsToNoOne(const QString& text) {
    return IsCodesetSwitchNote(text) || IsFallbackNote(text);
}

// Qt's own handler, which prints; every message but those above reaches it
// once the window is up.
QtMessageHandler qtHandler = nullptr;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!IsNewsToNoOne(text)) qtHandler(type, context, text);
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (IsNewsToNoOne(text)) return;
        held.append({type, context.category, text});
        return;
    }
    // The line names the displays the user's environment names; and the
    // program leaves nothing behind.
    DesktopSession::Abandon();
    const QString line =
        QStringLiteral("ringmark: needs a graphical display and could not open one (tried %1)")
            .arg(TriedDisplays());
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

void ReleaseHeldMessages() {
    if (!holding) return;
    qInstallMessageHandler(qtHandler ? PassOn : nullptr);
    holding = false;
    for (const HeldMessage& message : held) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category);
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
            case QtDebugMsg:
                logger.debug("%s", text.constData());
                break;
            case QtInfoMsg:
                logger.info("%s", text.constData());
                break;
            case QtWarningMsg:
                logger.warning("%s", text.constData());
                break;
            default:
                logger.critical("%s", text.constData());
                break;
        }
    }
    held.clear();
}

}  // namespace

void ExitPlainlyWithoutDisplay(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray name = QByteArray(argv[i]).replace("--", "-");
        if (name == "-platform") platformOption = QString::fromLocal8Bit(argv[i + 1]);
        if (name == "-display") displayOption = QString::fromLocal8Bit(argv[i + 1]);
    }
    qtHandler = qInstallMessageHandler(HoldBack);
    holding = true;
}

void ConfigureApplication() {
    // Held until the event loop runs: creating and showing the window can
    // still find that there is no screen.
    if (holding) QTimer::singleShot(0, qApp, ReleaseHeldMessages);
    QApplication::setApplicationName(QStringLiteral("ringmark"));
    // No display name: Qt would append it to every window title.
    QApplication::setDesktopFileName(QStringLiteral("org.ringmark.ringmark"));
    // The same look on every desktop, so the designed colours and sizes hold,
    // whatever style the command line or QT_STYLE_OVERRIDE asks for.
    QApplication::setStyle(new DesignStyle);
    // Tooltips are windows of their own, outside the main window's palette.
    QToolTip::setPalette(DesignPalette());
    QToolTip::setFont(DesignFont());
}

}  // namespace ringmark
