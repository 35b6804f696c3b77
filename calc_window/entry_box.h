#pragma once
// The statistics entry box (edt1): a read-only line edit that only the panel's keys
// write. A QLineEdit scrolls a long text to its cursor and cuts the start off without
// a sign; this one draws a text too wide for it as "…" and its end instead
// (left_elision.h), with the whole text as tooltip (elision_tooltip.h: worked out on
// request). text() is always the whole text,
// and a line edit reports it to assistive technology by itself.

#include <QLineEdit>
#include <QRect>
#include <QString>

class QEvent;
class QPaintEvent;

class entry_box : public QLineEdit {
    Q_OBJECT

public:
    explicit entry_box(QWidget* parent = nullptr);

    // The text as drawn: the whole text, or "…" and its end when it is too wide.
    [[nodiscard]] QString shown_text() const;

    // The tooltip the box shows when the pointer rests on it: the whole text while
    // the box is cut, none otherwise.
    [[nodiscard]] QString tooltip_text() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The line QLineEdit lays its text out on, within its frame and margins.
    [[nodiscard]] QRect text_line() const;
};
