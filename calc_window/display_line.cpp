#include "display_line.h"

#include "window_accessibility.h"

#include <QAccessible>

display_line::display_line(QWidget* parent) : QLabel(parent) {}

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
