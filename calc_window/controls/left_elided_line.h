#pragma once
// What the lines that cut a long text at the left share (display_line on QLabel,
// entry_box on QLineEdit): the text as drawn, "…" and its end when the whole does not
// fit (left_elision.h), and the tooltip that then holds the whole text
// (elision_tooltip.h: worked out when the pointer rests on the line). Each line says how
// wide it may draw its text; text() stays the whole text.

#include "controls/elision_tooltip.h"
#include "controls/left_elision.h"

#include <QEvent>
#include <QHelpEvent>
#include <QString>

template <typename QtLine>
class left_elided_line : public QtLine {
public:
    using QtLine::QtLine;

    // The text as drawn: the whole text, or "…" and its end when it is too wide.
    [[nodiscard]] QString shown_text() const { return elide_left(this->text(), this->fontMetrics(), text_width()); }

    // The tooltip the line shows when the pointer rests on it: the whole text while
    // the line is cut, none otherwise.
    [[nodiscard]] QString tooltip_text() const { return elision_tooltip(this->text(), shown_text()); }

protected:
    // How many pixels wide the line may draw its text.
    [[nodiscard]] virtual int text_width() const = 0;

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip &&
            show_elision_tooltip(*this, *static_cast<QHelpEvent*>(event), tooltip_text())) {
            return true;
        }
        return QtLine::event(event);
    }
};
