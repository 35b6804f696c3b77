#pragma once
// A line of text the user reads: the entry and expression lines, the statistics
// count, the memory marks. Its accessible name says which line it is (set by the view
// that builds it); its interface (window_accessibility.cpp) reports the whole text as
// value and text, and each change of the text is announced to assistive technology.
//
// A text wider than the line is drawn as "…" and its end (left_elision.h); the
// tooltip then holds the whole text (elision_tooltip.h: worked out on request). text()
// is always the whole text.

#include "controls/left_elided_line.h"

#include <QLabel>
#include <QString>

class QPaintEvent;

class display_line : public left_elided_line<QLabel> {
    Q_OBJECT

public:
    explicit display_line(QWidget* parent = nullptr);

    // Shows text; when it differs from the text shown, tells assistive technology.
    void set_line(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int text_width() const override;
    // Where QLabel draws a plain text.
    [[nodiscard]] QRect text_area() const;
};
