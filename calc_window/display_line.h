#pragma once
// A line of text the user reads: the entry and expression lines, the statistics
// count, the memory marks. Its accessible name says which line it is (set by the builder); its
// interface (window_accessibility.cpp) reports the shown text as value and text, and
// each change of the text is announced to assistive technology.

#include <QLabel>
#include <QString>

class display_line : public QLabel {
    Q_OBJECT

public:
    explicit display_line(QWidget* parent = nullptr);

    // Shows text; when it differs from the text shown, tells assistive technology.
    void set_line(const QString& text);
};
