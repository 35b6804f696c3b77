#include "controls/calc_key.h"

#include "controls/on_state.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

calc_key::calc_key(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void calc_key::set_on(bool on)
{
    show_on_state(*this, on_, on);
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
