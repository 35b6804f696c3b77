#include "controls/left_elision.h"

#include <QChar>
#include <QFontMetrics>

QString elide_left(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    // Qt's own elidedText falls back to "..." when the line's font lacks "…" (the
    // monospaced substitutes may), and a hidden end must always look the same.
    const QString ellipsis(QChar{left_ellipsis});
    // The width grows with every character of the end kept: search for the longest
    // that fits.
    qsizetype fits = 0;
    qsizetype too_long = text.size();
    while (too_long - fits > 1) {
        const qsizetype kept = fits + (too_long - fits) / 2;
        if (metrics.horizontalAdvance(ellipsis + text.right(kept)) <= width) {
            fits = kept;
        } else {
            too_long = kept;
        }
    }
    qsizetype start = text.size() - fits;
    // Never half of a character outside the basic plane.
    if (start < text.size() && text.at(start).isLowSurrogate()) {
        ++start;
    }
    return ellipsis + text.mid(start);
}
