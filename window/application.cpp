#include "window/application.h"

#include <QApplication>
#include <QStyleFactory>

namespace ringmark {

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("ringmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ringmark"));
    QApplication::setDesktopFileName(QStringLiteral("org.ringmark.ringmark"));
    // The same look on every desktop, so the designed colours and sizes hold.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
}

}  // namespace ringmark
