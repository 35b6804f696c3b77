// Start-up: the engine exists before any window, then the application and its one
// main window; the program runs until that window is closed and writes nothing.

#include "Unit_calc_main.h"
#include "cad_cal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>

int main(int argc, char* argv[])
{
    cad_cal::Engine engine;

    QApplication application(argc, argv);
    // The name is an identifier (it names the desktop entry); the display name is
    // the title the user sees, and the error boxes carry it.
    QApplication::setApplicationName(QStringLiteral("cad-calculator"));
    QApplication::setApplicationDisplayName(QStringLiteral("计算器"));

    Tfm_calc_main window(engine);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        // Centred on the desktop when first shown.
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
