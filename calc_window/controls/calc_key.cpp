#include "controls/calc_key.h"

#include "window/window_accessibility.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

calc_key::calc_key(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void calc_key::set_on(bool on)
{
    if (on_ == on) {
        return;
    }
    on_ = on;
    update();
    announce_checked_change(*this);
}

// QPushButton's own painting, with the on-state as the style's "checked" (State_On):
// making the button checkable instead would let a click flip the look before the
// keypad has decided, and let it drift from the keypad's state.
void calc_key::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (on_.value_or(false)) {
        option.state |= QStyle::State_On;
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}
