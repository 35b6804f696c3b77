#include "controls/display_line.h"

#include "controls/window_accessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

display_line::display_line(QWidget* parent) : left_elided_line<QLabel>(parent) {}

void display_line::set_line(const QString& new_text)
{
    const QString old_text = text();
    if (new_text == old_text) {
        return;
    }
    setText(new_text);
    // Which event reaches a screen reader: Qt's AT-SPI bridge forwards a text update
    // as "object:text-changed" (delete, then insert) carrying the text itself, so the
    // reader can speak the new line without asking back. A value change is forwarded
    // only for controls with a numeric value, and a name change would need the text
    // as the line's name, losing the name that says which line it is (a QLabel with
    // an accessible name sends nothing at all on setText). The whole line is replaced
    // from its start: a result must be spoken whole, not as the characters that differ
    // from the previous line.
    QAccessibleTextUpdateEvent event(this, 0, old_text, new_text);
    send_accessibility_event(event);
}

int display_line::text_width() const
{
    return text_area().width();
}

QRect display_line::text_area() const
{
    // The lines have no frame, so QLabel indents nothing beyond the margin.
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

void display_line::paintEvent(QPaintEvent* /*event*/)
{
    // Drawn as QLabel draws a plain text, always here rather than by QLabel: a label
    // that takes the focus (the entry line does, so that a screen reader follows it)
    // paints through a text document of its own, which it fills and lays out again
    // after every change of text, and that doubled the cost of a key.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, text_area(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown_text(), foregroundRole());
}
