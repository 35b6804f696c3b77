/*
 * Picks a left-cut line's tooltip and shows it on request; an empty tooltip leaves the request to
 * the widget.
 */
#include "controls/elision_tooltip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

QString elision_tooltip(const QString& whole, const QString& shown)
{
    return shown == whole ? QString() : whole;
}

bool show_elision_tooltip(QWidget& line, const QHelpEvent& request, const QString& tooltip)
{
    // Returning false lets the widget's own handling run.
    if (tooltip.isEmpty()) {
        return false;
    }
    QToolTip::showText(request.globalPos(), tooltip, &line);
    return true;
}
