// Draws the main window into PNG files, the way it looks after start-up: once with
// the calculator panel in front, once with the statistics panel in front.
//
//   render_pictures DIRECTORY   -> DIRECTORY/calculator.png, DIRECTORY/statistics.png
//
// It always uses Qt's offscreen platform, so it needs no display, and the pictures do
// not depend on the desktop's theme or scaling.

#include "Unit_calc_main.h"
#include "application_setup.h"
#include "cad_cal.h"
#include "floating_point.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>

namespace {

bool save_picture(QWidget& window, const QDir& directory, const QString& name)
{
    QApplication::processEvents();
    const QString path = directory.filePath(name);
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    cad_cal::Engine engine;
    prepare_application();
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: render_pictures DIRECTORY\n");
        return 2;
    }
    const QDir directory(arguments.at(1));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(arguments.at(1)));
        return 1;
    }

    set_up_application();
    Tfm_calc_main window(engine);
    set_floating_point_environment();
    window.show();
    if (!save_picture(window, directory, QStringLiteral("calculator.png"))) {
        return 1;
    }

    // The statistics panel comes to the front through its key, as a user brings it.
    auto* statistics_key = window.findChild<QAbstractButton*>(QStringLiteral("bt_tj"));
    if (statistics_key == nullptr) {
        std::fprintf(stderr, "The window has no key bt_tj.\n");
        return 1;
    }
    statistics_key->click();
    return save_picture(window, directory, QStringLiteral("statistics.png")) ? 0 : 1;
}
