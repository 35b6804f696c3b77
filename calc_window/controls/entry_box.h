#pragma once
// The statistics entry box (edt1): a read-only line edit that only the panel's keys
// write. A QLineEdit scrolls a long text to its cursor and cuts the start off without
// a sign; this one draws a text too wide for it as "…" and its end instead
// (left_elision.h), with the whole text as tooltip (elision_tooltip.h: worked out on
// request). text() is always the whole text,
// and a line edit reports it to assistive technology by itself.

#include "controls/left_elided_line.h"

#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPaintEvent;

class entry_box : public left_elided_line<QLineEdit> {
    Q_OBJECT

public:
    explicit entry_box(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int text_width() const override;
    // The line QLineEdit lays its text out on, within its frame and margins.
    [[nodiscard]] QRect text_line() const;

    // The box's frame and background as the style draws them, made again only when
    // what they depend on changes: the style draws a focused box's frame as
    // antialiased rounded paths, which cost more than everything else a key changes.
    [[nodiscard]] const QPixmap& panel_picture();

    // What the panel's picture was drawn for.
    struct panel_look {
        QSize size;
        qreal scale = 0;
        int state = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool operator==(const panel_look&) const = default;
    };
    panel_look panel_look_;
    QPixmap panel_picture_;
};
