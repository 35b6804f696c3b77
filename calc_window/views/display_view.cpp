#include "views/display_view.h"

#include "controls/display_group.h"
#include "controls/display_line.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "qt_text.h"

#include <QGroupBox>
#include <QString>
#include <QWidget>

using namespace window_parts;

display_view::display_view(QWidget& head, const window_fonts& fonts)
    : gb_show_(place(new display_group(&head), "gb_show", window_geometry::gb_show))
{
    gb_show_->setTitle(QString());
    fill_background(gb_show_, white);

    lb_input_ = plain_label<display_line>(gb_show_, "lb_input", window_geometry::lb_input, Qt::AlignRight | Qt::AlignVCenter,
                                          fonts.font("Consolas", 24));
    lb_input_->setAccessibleName(QStringLiteral("输入与结果"));
    // The window rests the focus on the entry line (Unit_calc_main.h): a screen reader
    // reads out text that changes in the focused control, and so speaks each entry,
    // result and failure message as it appears. Typed keys still reach the calculator
    // first (keyboard_router). Tab may come back to the line; a click never takes the
    // focus to it, so a click on the display leaves the notepad its keys.
    lb_input_->setFocusPolicy(Qt::TabFocus);
    lb_title_ = plain_label<display_line>(gb_show_, "lb_title", window_geometry::lb_title, Qt::AlignRight | Qt::AlignTop,
                                          fonts.font("Consolas", 12));
    lb_title_->setAccessibleName(QStringLiteral("表达式"));
    lb_mem_ = plain_label<display_line>(gb_show_, "lb_mem", window_geometry::lb_mem, Qt::AlignLeft | Qt::AlignVCenter,
                                        fonts.font("Consolas", 16));
    lb_mem_->setAccessibleName(QStringLiteral("记忆"));
}

QWidget& display_view::entry_line() const noexcept
{
    return *lb_input_;
}

void display_view::paint_start_colour()
{
    fill_background(gb_show_, display_colour);
}

void display_view::offer_menu(const std::function<void(const QPoint&)>& open_menu)
{
    for (QWidget* part : {static_cast<QWidget*>(gb_show_), static_cast<QWidget*>(lb_input_),
                          static_cast<QWidget*>(lb_title_), static_cast<QWidget*>(lb_mem_)}) {
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(part, &QWidget::customContextMenuRequested, part,
                         [part, open_menu](const QPoint& where) { open_menu(part->mapToGlobal(where)); });
    }
}

void display_view::show_input(std::string_view text)
{
    lb_input_->set_line(to_qstring(text));
}

void display_view::show_expr(std::string_view text)
{
    lb_title_->set_line(to_qstring(text));
}

void display_view::show_memory_mark(std::string_view mark)
{
    lb_mem_->set_line(to_qstring(mark));
}
