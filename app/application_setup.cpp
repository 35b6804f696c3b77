#include "application_setup.h"

#include "app_identity.h"
#include "font_setup.h"
#include "qt_translations.h"
#include "window_icon_pixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

void prepare_application()
{
    // The window has its own fonts and colours, designed on light panels, so the
    // desktop's palette and fonts have nothing to add (a dark desktop palette would
    // even write light text onto the white panels). Without this, Qt picks a platform
    // theme after the desktop: on GNOME, Xfce, MATE, Cinnamon or LXDE that is the GTK 3
    // theme plugin, which loads GTK and its libraries into the process, about 100 ms
    // more to the first window and three times the memory. The theme a user names in
    // QT_QPA_PLATFORMTHEME is still loaded; input methods (QT_IM_MODULE, needed for
    // Chinese in the notepad) and accessibility do not depend on this setting.
    QGuiApplication::setDesktopSettingsAware(false);
}

QIcon window_icon()
{
    // The pixels are in the program (window_icon_pixels.h): no image decoding, no
    // image plugin, no icon theme lookup before the window appears, and the same
    // picture as the installed icon.
    QIcon icon;
    for (const icon_pixels& image : window_icon_pixels()) {
        const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.size, image.size,
                            QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

window_fonts set_up_application()
{
    // The name is an identifier: it names the desktop entry and, on X11, the window
    // class the desktop matches against the entry's StartupWMClass (on Wayland the
    // desktop file name is the app id). The display name is the title the user sees,
    // and the error boxes carry it.
    QApplication::setApplicationName(QString::fromLatin1(app_id));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(app_id));
    QApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    QGuiApplication::setWindowIcon(window_icon());
    install_qt_translations();
    return set_up_fonts();
}
