#include "views/history_view.h"

#include "calculator.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "qt_text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPalette>
#include <QPoint>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>

using namespace window_parts;

namespace {

constexpr int history_row_height = 18;

const QString hide_history_caption = QStringLiteral("隐藏历史记录");
const QString show_history_caption = QStringLiteral("显示历史记录");
const QString hide_note_caption = QStringLiteral("隐藏记事本");
const QString show_note_caption = QStringLiteral("显示记事本");

QTableWidget* build_grid(QWidget& head, const window_fonts& fonts)
{
    auto* grid = place(new QTableWidget(0, 1, &head), "sg_his", window_geometry::sg_his);
    grid->setFont(fonts.font("Consolas", 12));
    grid->setAccessibleName(QStringLiteral("历史记录"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(history_row_height);
    // The one column fills the grid; a scroll bar appears once the rows do not fit.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setTabKeyNavigation(false);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    return grid;
}

void connect_item(QAction* item, const std::function<void()>& action)
{
    QObject::connect(item, &QAction::triggered, item, [action] { action(); });
}

}  // namespace

history_view::history_view(QWidget& head, QWidget& window, const window_fonts& fonts)
    : sg_his_(build_grid(head, fonts)), pm1_(new QMenu(&window))
{
    pm1_->setObjectName(QStringLiteral("pm1"));
    const auto add_item = [this](const char* name, const QString& caption) {
        QAction* item = pm1_->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    mn_undo_ = add_item("mn_undo", QStringLiteral("撤销"));
    mn_redo_ = add_item("mn_redo", QStringLiteral("重做"));
    // Ctrl+Z and Ctrl+Y are the window's keys (core/keyboard.cpp), not the items'
    // shortcuts: a shortcut would also take them from the notepad.
    mn_undo_->setEnabled(false);
    mn_redo_->setEnabled(false);
    pm1_->addSeparator();
    mn_his_ = add_item("mn_his", hide_history_caption);
    mn_copoy_ = add_item("mn_copoy", QStringLiteral("复制结果"));
    mn_clear_ = add_item("mn_clear", QStringLiteral("清除历史记录"));
    // On, the history is written to disk and comes back at the next start.
    mn_keep_his_ = add_item("mn_keep_his", QStringLiteral("保存历史记录"));
    mn_keep_his_->setCheckable(true);
    mn_keep_his_->setChecked(true);
    mn_note_ = add_item("mn_note", hide_note_caption);
    pm1_->addSeparator();
    mn_paste_ = add_item("mn_paste", QStringLiteral("粘贴"));
    mn_tape_ = add_item("mn_tape", QStringLiteral("写入记事本"));
    mn_save_ = add_item("mn_save", QStringLiteral("保存记事本..."));

    // A right click on the grid opens the menu where the mouse is.
    QObject::connect(sg_his_, &QWidget::customContextMenuRequested, sg_his_,
                     [this](const QPoint& where) { open_menu(sg_his_->viewport()->mapToGlobal(where)); });
}

void history_view::paint_start_colours()
{
    QPalette grid = sg_his_->palette();
    grid.setColor(QPalette::Base, window_colour);
    grid.setColor(QPalette::Window, window_colour);
    sg_his_->setPalette(grid);
}

void history_view::connect_to(calculator& core)
{
    // A click on a row recalls its result, as MR recalls the memory.
    QObject::connect(sg_his_, &QTableWidget::cellClicked, sg_his_,
                     [&core](int row, int /*column*/) { core.recall_history(static_cast<std::size_t>(row)); });
    connect_item(mn_copoy_, [this, &core] { copy_result(core); });
    connect_item(mn_clear_, [&core] { core.clear_history(); });
}

void history_view::connect_window_items(const window_items& items)
{
    connect_item(mn_his_, items.toggle_history);
    connect_item(mn_note_, items.toggle_notepad);
    connect_item(mn_paste_, items.paste);
    connect_item(mn_tape_, items.write_tape);
    connect_item(mn_save_, items.save_notepad);
    connect_item(mn_undo_, items.undo);
    connect_item(mn_redo_, items.redo);
    // Enabled as the menu opens: nothing to undo or redo leaves the item grey.
    QObject::connect(pm1_, &QMenu::aboutToShow, pm1_,
                     [this, can_undo = items.can_undo, can_redo = items.can_redo] {
                         mn_undo_->setEnabled(can_undo());
                         mn_redo_->setEnabled(can_redo());
                     });
    const std::function<void(bool)> keep_history = items.keep_history;
    QObject::connect(mn_keep_his_, &QAction::triggered, mn_keep_his_,
                     [keep_history](bool checked) { keep_history(checked); });
}

void history_view::show_keep_history(bool on)
{
    mn_keep_his_->setChecked(on);
}

void history_view::open_menu(const QPoint& global_place)
{
    pm1_->popup(global_place);
}

void history_view::open_menu_from_keyboard(const QWidget& elsewhere)
{
    const QWidget& anchor = sg_his_->hasFocus() ? *sg_his_ : elsewhere;
    open_menu(anchor.mapToGlobal(QPoint(anchor.width() / 2, anchor.height() / 2)));
}

void history_view::show_grid()
{
    sg_his_->show();
    // Rows added while the grid was hidden: the newest is the one to see.
    sg_his_->scrollToBottom();
    mn_his_->setText(hide_history_caption);
}

void history_view::hide_grid()
{
    sg_his_->hide();
    mn_his_->setText(show_history_caption);
}

void history_view::mark_notepad_shown(bool shown)
{
    mn_note_->setText(shown ? hide_note_caption : show_note_caption);
}

bool history_view::has_focus() const
{
    return sg_his_->hasFocus();
}

std::vector<std::size_t> history_view::selected_rows() const
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : sg_his_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::ranges::sort(rows);
    return rows;
}

// The selected row's result, else the entry line.
void history_view::copy_result(calculator& core) const
{
    const std::vector<std::size_t> rows = selected_rows();
    const auto& results = core.results().rows();
    if (!rows.empty() && rows.front() < results.size()) {
        QGuiApplication::clipboard()->setText(to_qstring(results[rows.front()].result));
    } else {
        core.copy();
    }
}

void history_view::copy_selected_rows(calculator& core) const
{
    const std::vector<std::size_t> rows = selected_rows();
    core.copy_history(rows);
}

void history_view::recall_selected_row(calculator& core) const
{
    const std::vector<std::size_t> rows = selected_rows();
    if (!rows.empty()) core.recall_history(rows.front());
}

std::string history_view::tape(const history& results) const
{
    return results.lines(selected_rows());
}

void history_view::append_row(const history_row& row)
{
    const int index = sg_his_->rowCount();
    sg_his_->insertRow(index);
    auto* item = new QTableWidgetItem(to_qstring(history_line(row)));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(item->text());
    sg_his_->setItem(index, 0, item);
    // The newest row is the one the user just made: show it whole. scrollToBottom lays
    // the rows out first; scrolling to the item before that used the old row count and
    // left the new row cut at the grid's bottom edge. A hidden grid scrolls when it is
    // shown (show_grid), not once per row of a restored history.
    if (!sg_his_->isHidden()) sg_his_->scrollToBottom();
}

void history_view::remove_oldest_row()
{
    if (sg_his_->rowCount() > 0) sg_his_->removeRow(0);
}

void history_view::clear_rows()
{
    sg_his_->setRowCount(0);
}
