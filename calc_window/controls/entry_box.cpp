#include "controls/entry_box.h"

#include <QFontMetrics>
#include <QFontMetricsF>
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

entry_box::entry_box(QWidget* parent) : left_elided_line<QLineEdit>(parent) {}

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

int entry_box::text_width() const
{
    return text_line().width() - 2 * cursor_room;
}

const QPixmap& entry_box::panel_picture()
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const panel_look look{size(), devicePixelRatioF(), static_cast<int>(panel.state), palette().cacheKey(), style()};
    if (look != panel_look_ || panel_picture_.isNull()) {
        panel_picture_ = QPixmap(size() * look.scale);
        panel_picture_.setDevicePixelRatio(look.scale);
        panel_picture_.fill(Qt::transparent);
        QPainter painter(&panel_picture_);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        panel_look_ = look;
    }
    return panel_picture_;
}

void entry_box::paintEvent(QPaintEvent* event)
{
    // A selection is QLineEdit's to draw; the panel's keys never make one.
    if (hasSelectedText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame as QLineEdit draws it, then the text where QLineEdit would draw it (a
    // read-only box draws no cursor).
    QPainter painter(this);
    painter.drawPixmap(0, 0, panel_picture());
    painter.setPen(palette().color(QPalette::Text));
    const QRect line = text_line();
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const QString shown = shown_text();
    if (shown != text()) {
        QRect room = line;
        room.setWidth(line.width() - 2 * cursor_room);
        painter.drawText(room, static_cast<int>(horizontal | Qt::AlignTop), shown);
        return;
    }
    // A whole text starts where QLineEdit scrolls it to: its width is rounded and one
    // more pixel kept for the cursor, so that the pixels are QLineEdit's own.
    const int width_used = qRound(QFontMetricsF(font()).horizontalAdvance(shown)) + cursor_room;
    int scroll = 0;
    if (horizontal & Qt::AlignRight) {
        scroll = width_used - line.width() + 1;
    } else if (horizontal & Qt::AlignHCenter) {
        scroll = (width_used - line.width()) / 2;
    }
    painter.drawText(QPoint(line.x() - scroll, line.y() + fontMetrics().ascent()), shown);
}
