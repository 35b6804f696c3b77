#pragma once
// The on/off state a key or a switch shows (Inv, F-E): a change repaints the control
// and is told to assistive technology, which reads it as the control's "checked".

#include "controls/window_accessibility.h"

#include <QWidget>

// Sets shown (a bool, or a std::optional<bool> that is empty while the control has no
// on-state at all) to on; nothing happens when it already is.
template <typename shown_state>
void show_on_state(QWidget& control, shown_state& shown, bool on)
{
    if (shown == on) return;
    shown = on;
    control.update();
    announce_checked_change(control);
}
