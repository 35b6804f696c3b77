#include "entry_box.h"

#include "elision_tooltip.h"
#include "left_elision.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels free on either side of its text, and one more
// after it for the cursor; the text fits when it leaves those free.
constexpr int line_edit_margin = 2;
constexpr int cursor_room = 1;

}  // namespace

entry_box::entry_box(QWidget* parent) : QLineEdit(parent) {}

QRect entry_box::text_line() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    // Vertically as QLineEdit places its line.
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    return {contents.x() + line_edit_margin, top, contents.width() - 2 * line_edit_margin, metrics.height()};
}

QString entry_box::shown_text() const
{
    return elide_left(text(), fontMetrics(), text_line().width() - 2 * cursor_room);
}

void entry_box::paintEvent(QPaintEvent* event)
{
    const QString shown = shown_text();
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as QLineEdit draws it, then the cut text where its own would stand
    // (there is no cursor or selection to draw in a box nobody types into).
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect line = text_line();
    line.setWidth(line.width() - 2 * cursor_room);
    painter.setPen(palette().color(QPalette::Text));
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    painter.drawText(line, static_cast<int>(horizontal | Qt::AlignTop), shown);
}

QString entry_box::tooltip_text() const
{
    return elision_tooltip(text(), shown_text());
}

bool entry_box::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && show_elision_tooltip(*this, *static_cast<QHelpEvent*>(event), tooltip_text())) {
        return true;
    }
    return QLineEdit::event(event);
}
