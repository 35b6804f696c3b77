// The history grid and the pop-up menu: the results of the session, recalled with a
// click or Return, copied as lines of text, written to the notepad as a tape.

#include "Unit_calc_main.h"

#include "display_view.h"
#include "notepad_view.h"
#include "qt_text.h"
#include "window_parts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextCursor>

#include <algorithm>
#include <cstddef>
#include <vector>

using namespace window_parts;

namespace {

constexpr int history_row_height = 18;

}  // namespace

void Tfm_calc_main::build_history_grid(QWidget* panel)
{
    sg_his_ = place(new QTableWidget(0, 1, panel), "sg_his", window_geometry::sg_his);
    sg_his_->setFont(make_font("Consolas", 12));
    sg_his_->setAccessibleName(QStringLiteral("历史记录"));
    sg_his_->horizontalHeader()->hide();
    sg_his_->verticalHeader()->hide();
    sg_his_->verticalHeader()->setMinimumSectionSize(1);
    sg_his_->verticalHeader()->setDefaultSectionSize(history_row_height);
    // The one column fills the grid; a scroll bar appears once the rows do not fit.
    sg_his_->horizontalHeader()->setStretchLastSection(true);
    sg_his_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_his_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sg_his_->setFrameShape(QFrame::NoFrame);
    sg_his_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_his_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sg_his_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_his_->setShowGrid(true);
    sg_his_->setTabKeyNavigation(false);
    sg_his_->setFocusPolicy(Qt::StrongFocus);
    sg_his_->setContextMenuPolicy(Qt::CustomContextMenu);
}

void Tfm_calc_main::build_popup_menu()
{
    pm1_ = new QMenu(this);
    pm1_->setObjectName(QStringLiteral("pm1"));
    const auto add_item = [this](const char* name, const QString& caption) {
        QAction* item = pm1_->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    mn_his_ = add_item("mn_his", QStringLiteral("隐藏历史记录"));
    mn_copoy_ = add_item("mn_copoy", QStringLiteral("复制结果"));
    mn_clear_ = add_item("mn_clear", QStringLiteral("清除历史记录"));
    mn_note_ = add_item("mn_note", QStringLiteral("隐藏记事本"));
    pm1_->addSeparator();
    mn_paste_ = add_item("mn_paste", QStringLiteral("粘贴"));
    mn_tape_ = add_item("mn_tape", QStringLiteral("写入记事本"));
    mn_save_ = add_item("mn_save", QStringLiteral("保存记事本..."));
}

void Tfm_calc_main::connect_history()
{
    connect(mn_his_, &QAction::triggered, this, [this] { mn_hisClick(); });
    connect(mn_note_, &QAction::triggered, this, [this] { mn_noteClick(); });
    connect(mn_copoy_, &QAction::triggered, this, [this] { copy_result(); });
    connect(mn_clear_, &QAction::triggered, this, [this] { calculator_->clear_history(); });
    connect(mn_paste_, &QAction::triggered, this, [this] { paste_clipboard(); });
    connect(mn_tape_, &QAction::triggered, this, [this] { write_history_to_notepad(); });
    connect(mn_save_, &QAction::triggered, this, [this] { notepad_->save(); });

    // A right click on the grid or on the display group (its lines included) opens
    // the menu where the mouse is.
    connect(sg_his_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& where) { open_popup_menu(sg_his_->viewport()->mapToGlobal(where)); });
    display_->offer_menu([this](const QPoint& where) { open_popup_menu(where); });
    // A click on a row recalls its result, as MR recalls the memory.
    connect(sg_his_, &QTableWidget::cellClicked, this,
            [this](int row, int /*column*/) { calculator_->recall_history(static_cast<std::size_t>(row)); });
}

void Tfm_calc_main::open_popup_menu(const QPoint& global_place)
{
    pm1_->popup(global_place);
}

// The menu from the keyboard opens below the display group.
void Tfm_calc_main::open_popup_menu_from_keyboard()
{
    QWidget* anchor = sg_his_->hasFocus() ? static_cast<QWidget*>(sg_his_) : static_cast<QWidget*>(&display_->group());
    open_popup_menu(anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() / 2)));
}

std::vector<std::size_t> Tfm_calc_main::selected_history_rows() const
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : sg_his_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::ranges::sort(rows);
    return rows;
}

// The selected row's result, else the entry line.
void Tfm_calc_main::copy_result()
{
    const std::vector<std::size_t> rows = selected_history_rows();
    const auto& results = calculator_->results().rows();
    if (!rows.empty() && rows.front() < results.size()) {
        copy_to_clipboard(results[rows.front()].result);
    } else {
        calculator_->copy();
    }
}

void Tfm_calc_main::copy_selected_history_rows()
{
    const std::vector<std::size_t> rows = selected_history_rows();
    calculator_->copy_history(rows);
}

void Tfm_calc_main::recall_selected_history_row()
{
    const std::vector<std::size_t> rows = selected_history_rows();
    if (!rows.empty()) calculator_->recall_history(rows.front());
}

// The selected rows, or the whole history, as lines at the notepad's end.
void Tfm_calc_main::write_history_to_notepad()
{
    notepad_->append_lines(calculator_->results().lines(selected_history_rows()));
}

// ---- calculator_display: the history rows.

void Tfm_calc_main::append_history_row(const history_row& row)
{
    const int index = sg_his_->rowCount();
    sg_his_->insertRow(index);
    auto* item = new QTableWidgetItem(to_qstring(history_line(row)));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(item->text());
    sg_his_->setItem(index, 0, item);
    // The newest row is the one the user just made: keep it in view.
    sg_his_->scrollToItem(item);
}

void Tfm_calc_main::remove_oldest_history_row()
{
    if (sg_his_->rowCount() > 0) sg_his_->removeRow(0);
}

void Tfm_calc_main::clear_history_rows()
{
    sg_his_->setRowCount(0);
}

void Tfm_calc_main::paste_clipboard()
{
    calculator_->paste(QGuiApplication::clipboard()->text().toStdString());
}
