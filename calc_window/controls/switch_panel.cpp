#include "controls/switch_panel.h"

#include "controls/on_state.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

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
    show_on_state(*this, on_, on);
}

// On, the panel shows its colour (filled by Qt, autoFillBackground). Off, it wears the
// face of the keys around it: the style's button face, its border drawn just outside
// the panel, where the rounded frame around the switch stands in for it. A plain grey
// fill looked like a key held down.
void switch_panel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!on_) {
        QStyleOptionButton face;
        face.initFrom(this);
        face.state &= ~(QStyle::State_HasFocus | QStyle::State_Sunken | QStyle::State_On);
        face.state |= QStyle::State_Raised;
        constexpr int border = 2;
        face.rect = rect().adjusted(-border, -border, border, border);
        style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, this);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
