#pragma once
// Small helpers the window and its views share when they build controls: a
// background colour, and a control named and placed in pixels relative to its
// parent (the fonts come from window_fonts.h).

#include "controls/window_geometry.h"
#include "qt_text.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <string_view>

namespace window_parts {

// The colours the window wears once it has started. The panels are built in their
// plain design colours first and painted by the start-up, in its order.
inline const QColor window_colour{217, 228, 241};
inline const QColor display_colour{240, 248, 255};
inline const QColor fe_off_colour{224, 224, 224};
inline const QColor fe_on_colour{245, 187, 87};
inline const QColor white{255, 255, 255};

// The platform's button face: the statistics panel keeps it.
[[nodiscard]] inline QColor button_face()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

inline void fill_background(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

template <typename Widget>
Widget* place(Widget* widget, std::string_view name, int left, int top, int width, int height)
{
    widget->setObjectName(to_qstring(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

template <typename Widget>
Widget* place(Widget* widget, std::string_view name, const window_geometry::box& where)
{
    return place(widget, name, where.left, where.top, where.width, where.height);
}

inline QFrame* flat_panel(QWidget* parent, std::string_view name, const window_geometry::box& where,
                          const QColor& colour)
{
    auto* panel = place(new QFrame(parent), name, where);
    panel->setFrameShape(QFrame::NoFrame);
    fill_background(panel, colour);
    return panel;
}

// A label shows its text exactly, leading blanks included: never as rich text.
template <typename Label = QLabel>
Label* plain_label(QWidget* parent, std::string_view name, const window_geometry::box& where, Qt::Alignment alignment,
                   const QFont& font)
{
    auto* label = place(new Label(parent), name, where);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(font);
    return label;
}

}  // namespace window_parts
