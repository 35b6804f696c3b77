#include "application_setup.h"

#include "font_setup.h"

#include <QApplication>
#include <QString>

void set_up_application()
{
    // The name is an identifier (it names the desktop entry); the display name is
    // the title the user sees, and the error boxes carry it.
    QApplication::setApplicationName(QStringLiteral("cad-calculator"));
    QApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    set_up_fonts();
}
