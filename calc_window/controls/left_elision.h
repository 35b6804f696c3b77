#pragma once
// The lines that show numbers and expressions (the entry and expression lines, the
// statistics entry) can hold more than they have room for. What matters is their
// end, the characters just typed or the last operator, so a line too long for its
// width shows "…" followed by as much of its end as fits. Only the drawing is cut:
// the control's text stays whole for tests, tools and assistive technology.

#include <QString>

class QFontMetrics;

// The ellipsis that marks hidden text at the start of a line.
inline constexpr char16_t left_ellipsis = u'\u2026';

// text when it fits in width pixels of metrics' font; otherwise "…" and the longest
// end of text that fits with it (just "…" when not even one character does).
[[nodiscard]] QString elide_left(const QString& text, const QFontMetrics& metrics, int width);
