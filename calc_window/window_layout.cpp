// The history grid, the notepad, the grid's pop-up menu, and the layout that places
// the header, the two panels and the notepad one above the other.
//
// The window is built as designed, grid and notepad shown; the start-up then hides
// the grid and collapses the header around the display group. The window's client
// area ends at the notepad's bottom (at the calculator panel's while the notepad is
// hidden), and the user cannot resize it.

#include "Unit_calc_main.h"

#include "qt_text.h"
#include "window_parts.h"

#include <QAction>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTableWidget>

using namespace window_parts;

namespace {

constexpr int history_rows = 15;
constexpr int history_row_height = 18;
constexpr int history_column_width = 452;


const QString hide_history_caption = QStringLiteral("隐藏历史记录");
const QString show_history_caption = QStringLiteral("显示历史记录");
const QString hide_note_caption = QStringLiteral("隐藏记事本");
const QString show_note_caption = QStringLiteral("显示记事本");

int bottom_of(const QWidget* widget)
{
    return widget->y() + widget->height();
}

}  // namespace

void Tfm_calc_main::build_history_grid(QWidget* panel)
{
    sg_his_ = place(new QTableWidget(history_rows, 1, panel), "sg_his", window_geometry::sg_his);
    sg_his_->setFont(make_font("Consolas", 12));
    sg_his_->horizontalHeader()->hide();
    sg_his_->verticalHeader()->hide();
    sg_his_->verticalHeader()->setMinimumSectionSize(1);
    sg_his_->verticalHeader()->setDefaultSectionSize(history_row_height);
    sg_his_->setColumnWidth(0, history_column_width);
    sg_his_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_his_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg_his_->setFrameShape(QFrame::NoFrame);
    sg_his_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_his_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_his_->setShowGrid(true);
    sg_his_->setContextMenuPolicy(Qt::CustomContextMenu);
}

void Tfm_calc_main::build_notepad()
{
    m_note_ = place(new QPlainTextEdit(this), "m_note", window_geometry::m_note);
    m_note_->setFont(make_font("Consolas", 15));
    m_note_->setAccessibleName(QStringLiteral("记事本"));
    // Long lines run on to the right, as the horizontal scroll bar promises.
    m_note_->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notepad, so that the keyboard alone can get out of it again.
    m_note_->setTabChangesFocus(true);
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
    mn_his_ = add_item("mn_his", hide_history_caption);
    mn_copoy_ = add_item("mn_copoy", QStringLiteral("复制结果"));
    mn_clear_ = add_item("mn_clear", QStringLiteral("清除历史记录"));
    mn_note_ = add_item("mn_note", hide_note_caption);
    // "Copy result" and "clear history" have no action: the grid records nothing.
    connect(mn_his_, &QAction::triggered, this, [this] { mn_hisClick(); });
    connect(mn_note_, &QAction::triggered, this, [this] { mn_noteClick(); });

    connect(sg_his_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& where) { pm1_->popup(sg_his_->viewport()->mapToGlobal(where)); });
}

void Tfm_calc_main::hide_history()
{
    sg_his_->hide();
    history_visible_ = false;
    mn_his_->setText(show_history_caption);
    gb_show_->move(gb_show_->x(), window_geometry::compact_gb_show_top);
    pnl_head_->resize(pnl_head_->width(), window_geometry::compact_head_height);
    pnl_calc_->move(pnl_calc_->x(), pnl_head_->height());
    pnl_sta_->move(pnl_sta_->x(), 0);
    m_note_->setGeometry(m_note_->x(), bottom_of(pnl_calc_), m_note_->width(), window_geometry::m_note.height);
    fit_window_height();
}

// The way back to the designed header; only the pop-up menu leads here.
void Tfm_calc_main::show_history()
{
    sg_his_->show();
    history_visible_ = true;
    mn_his_->setText(hide_history_caption);
    gb_show_->move(gb_show_->x(), window_geometry::gb_show.top);
    pnl_head_->resize(pnl_head_->width(), window_geometry::pnl_head.height);
    pnl_calc_->move(pnl_calc_->x(), pnl_head_->height());
    pnl_sta_->move(pnl_sta_->x(), window_geometry::pnl_sta.top);
    m_note_->move(m_note_->x(), bottom_of(pnl_calc_));
    fit_window_height();
}

void Tfm_calc_main::fit_window_height()
{
    setFixedSize(window_geometry::client_width, note_visible_ ? bottom_of(m_note_) : bottom_of(pnl_calc_));
}

void Tfm_calc_main::mn_hisClick()
{
    if (history_visible_) {
        hide_history();
    } else {
        show_history();
    }
}

void Tfm_calc_main::mn_noteClick()
{
    note_visible_ = !note_visible_;
    if (!note_visible_) {
        move_focus_out_of(m_note_);
    }
    m_note_->setVisible(note_visible_);
    mn_note_->setText(note_visible_ ? hide_note_caption : show_note_caption);
    fit_window_height();
}
