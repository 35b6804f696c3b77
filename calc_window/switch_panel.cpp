#include "switch_panel.h"

#include "window_accessibility.h"

#include <QPainter>
#include <QPalette>

switch_panel::switch_panel(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    // A panel, not a push key: never in the Tab chain, and painted in the palette's
    // window colours rather than a button's.
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
}

void switch_panel::set_colour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor switch_panel::colour() const
{
    return palette().color(QPalette::Window);
}

void switch_panel::set_on(bool on)
{
    if (on_ == on) {
        return;
    }
    on_ = on;
    announce_checked_change(*this);
}

// The background is filled by Qt (autoFillBackground); pressed or not, the panel
// looks the same.
void switch_panel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
