// Draws the main window into PNG files, the way a user sees it: after start-up with
// the calculator panel in front, with Inv on, with an expression and an entry too long
// for their lines, with the history of results shown, and with the statistics panel in
// front.
//
//   render_pictures DIRECTORY   -> DIRECTORY/calculator.png, inv-on.png,
//                                  long-expression.png, history.png, statistics.png
//
// At another scale (QT_SCALE_FACTOR=2) the names carry it, as calculator@2x.png, so
// that both sets can live in one directory. It always uses Qt's offscreen platform,
// so it needs no display, and the pictures do not depend on the desktop's theme.

#include "application_setup.h"
#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "floating_point.h"
#include "Unit_calc_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <string_view>

namespace {

// calculator.png at 100 %, calculator@2x.png at 200 %.
QString picture_name(const QWidget& window, const QString& stem)
{
    const qreal scale = window.devicePixelRatioF();
    const QString suffix = qFuzzyCompare(scale, 1.0) ? QString() : QStringLiteral("@%1x").arg(scale);
    return stem + suffix + QStringLiteral(".png");
}

bool save_picture(QWidget& window, const QDir& directory, const QString& stem)
{
    QApplication::processEvents();
    const QString path = directory.filePath(picture_name(window, stem));
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Clicks a key as a user does; false when the window has no such key.
bool click(const QWidget& window, const char* name)
{
    auto* key = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (key == nullptr) {
        std::fprintf(stderr, "The window has no key %s.\n", name);
        return false;
    }
    key->click();
    return true;
}

void type(Tfm_calc_main& window, std::string_view typed)
{
    for (const char c : typed) {
        window.press_typed_key(c);
    }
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

    const window_fonts fonts = set_up_application();
    Tfm_calc_main window(engine, fonts);
    set_floating_point_environment();
    window.show();
    if (!save_picture(window, directory, QStringLiteral("calculator"))) {
        return 1;
    }

    // Inv on: the key pressed in, the ten keys relabelled.
    if (!click(window, "bt_inv") || !save_picture(window, directory, QStringLiteral("inv-on")) ||
        !click(window, "bt_inv")) {
        return 1;
    }

    // Both lines cut at the left: an expression of seven operations, then forty digits.
    for (int i = 0; i < 6; ++i) {
        type(window, "1234567890+");
    }
    type(window, "9876543210*1234567890123456789012345678909876543210");
    if (!save_picture(window, directory, QStringLiteral("long-expression")) || !click(window, "bt_c")) {
        return 1;
    }

    // The history shown above the display, after a few calculations.
    type(window, "12+3*2=");
    type(window, "=");
    type(window, "1/7=");
    type(window, "2^0.5=");
    type(window, "(1+2)*(3+4)=");
    window.toggle_history();
    if (!save_picture(window, directory, QStringLiteral("history"))) {
        return 1;
    }
    window.toggle_history();

    // The statistics panel comes to the front through its key, as a user brings it.
    if (!click(window, "bt_tj")) {
        return 1;
    }
    return save_picture(window, directory, QStringLiteral("statistics")) ? 0 : 1;
}
