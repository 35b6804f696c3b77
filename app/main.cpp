// Start-up: the engine exists before any window; then the application, its identity,
// icon and fonts; then the one main window with what the last session kept, whose
// creation ends by putting the floating-point unit in the state the engine relies on.
// The program runs until that window is closed; the window writes what it keeps as it
// changes and when it closes.

#include "app_identity.h"
#include "application_setup.h"
#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "floating_point.h"
#include "state_places.h"
#include "Unit_calc_main.h"

#include <QApplication>
#include <QString>

int main(int argc, char* argv[])
{
    cad_cal::Engine engine;

    prepare_application();
    QApplication application(argc, argv);
    // Before the window: its controls name their fonts as they are built.
    const window_fonts fonts = set_up_application();

    Tfm_calc_main window(engine, fonts);
    window.keep_state(standard_state_places(QString::fromLatin1(app_id)));
    // Last step of the window's creation, before any key can be pressed. Qt's start-up
    // above may have left flags or its own settings behind; nothing after this traps.
    set_floating_point_environment();

    window.place_on_screen();
    window.show();
    return QApplication::exec();
}
