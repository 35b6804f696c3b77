#pragma once
// The tooltip of a line that draws a text too wide for it as "…" and its end
// (left_elision.h): the whole text while the line is cut, none while it fits.
//
// It is worked out when the pointer rests on the line (QEvent::ToolTip), not each
// time the text, size or font changes: whether a text fits takes measuring it, and
// while the window is built its lines get their fonts, sizes and first texts before
// anything is shown, most of them on panels that stay hidden. Measuring then loaded
// every line's font ahead of the first paint; now only a tooltip request measures.

#include <QString>

class QHelpEvent;
class QWidget;

// The tooltip a line shows: whole when shown (the text as drawn) is a cut of it,
// empty otherwise.
[[nodiscard]] QString elision_tooltip(const QString& whole, const QString& shown);

// Answers a tooltip request to line: shows tooltip at the request's place and returns
// true, or returns false when tooltip is empty (the line is not cut), and the widget
// then handles the request as usual (its own tooltip if it has one, else its
// parent's).
bool show_elision_tooltip(QWidget& line, const QHelpEvent& request, const QString& tooltip);
