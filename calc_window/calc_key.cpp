/*
 * A push button with an on state that announces only real changes of it.
 */
#include "calc_key.h"

#include "window_accessibility.h"

calc_key::calc_key(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void calc_key::set_on(bool on)
{
    // Setting the same state again returns here, so nothing repeats the announcement.
    if (on_ == on) {
        return;
    }
    on_ = on;
    announce_checked_change(*this);
}
