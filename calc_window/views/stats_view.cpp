#include "views/stats_view.h"

#include "controls/calc_key.h"
#include "controls/display_line.h"
#include "controls/entry_box.h"
#include "controls/key_keyboard_help.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "keys/stats_key_table.h"
#include "qt_text.h"
#include "views/data_list_model.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFrame>
#include <QItemSelectionModel>
#include <QListView>
#include <QModelIndex>
#include <QPushButton>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QWidget>

using namespace window_parts;

namespace {

// The data list shows one item per 16-pixel line, whatever the style would give a
// row of its font.
class fixed_height_delegate : public QStyledItemDelegate {
public:
    fixed_height_delegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(height_);
        return size;
    }

private:
    int height_;
};

constexpr int list_item_height = 16;

}  // namespace

stats_view::stats_view(QWidget& window, const window_fonts& fonts)
    : window_(window), pnl_sta_(flat_panel(&window, "pnl_sta", window_geometry::pnl_sta, button_face()))
{
    lst1_ = place(new QListView(pnl_sta_), "lst1", window_geometry::lst1);
    lst1_->setFont(fonts.font("新宋体", 16));
    lst1_->setItemDelegate(new fixed_height_delegate(list_item_height, lst1_));
    // Every row is one line of the same height: the view measures one row instead of
    // each of up to 100,000.
    lst1_->setUniformItemSizes(true);
    lst1_->setSelectionMode(QAbstractItemView::SingleSelection);
    lst1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lst1_->setAccessibleName(QStringLiteral("数据列表"));
    items_ = new data_list_model(lst1_);
    lst1_->setModel(items_);

    build_display(fonts);
    build_keys(fonts);
}

void stats_view::build_display(const window_fonts& fonts)
{
    pnl1_ = place(new QFrame(pnl_sta_), "pnl1", window_geometry::pnl1);
    pnl1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnl1_->setLineWidth(1);
    fill_background(pnl1_, white);

    // The count label keeps the window's font; its width leaves room for long counts.
    lb_sta_ = plain_label<display_line>(pnl1_, "lb_sta", window_geometry::lb_sta, Qt::AlignLeft | Qt::AlignVCenter,
                                        window_.font());
    lb_sta_->setAccessibleName(QStringLiteral("数据个数"));
    lb_m_sta_ = plain_label<display_line>(pnl1_, "lb_m_sta", window_geometry::lb_m_sta, Qt::AlignLeft | Qt::AlignVCenter,
                                          fonts.font("Consolas", 16));
    lb_m_sta_->setAccessibleName(QStringLiteral("记忆"));
    lb_m_sta_->set_line(QStringLiteral(" "));

    // Only the panel's keys write the entry box: it is read-only, so it shows no caret
    // (its frame marks the focus, as any line edit's does).
    // It stays enabled so that its text keeps its full contrast. While the panel is in
    // front the window rests the focus here, so that a screen reader speaks each new
    // entry as it comes from the focused control; typed keys still reach the panel's
    // keys first (keyboard_router). Tab may come back to it, a click never takes the
    // focus from the notepad.
    edt1_ = place(new entry_box(pnl1_), "edt1", window_geometry::edt1);
    edt1_->setReadOnly(true);
    edt1_->setFocusPolicy(Qt::TabFocus);
    edt1_->setFont(fonts.font("Consolas", 19));
    edt1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A line edit tells assistive technology of its text and each change by itself.
    edt1_->setAccessibleName(QStringLiteral("统计输入"));
}

void stats_view::build_keys(const window_fonts& fonts)
{
    const auto rows = statistics_keys();
    keys_.reserve(rows.size());
    for (const key_row& row : rows) {
        auto* key = place(new calc_key(to_qstring(row.caption), pnl_sta_), row.name, row.place.left, row.place.top,
                          row.place.width, row.place.height);
        key->setAccessibleName(to_qstring(row.accessible_name));
        show_keyboard_help(*key, to_qstring(row.accessible_name), row.keyboard, row.shortcut);
        key->setFont(fonts.font(row.font.family, row.font.pixels, row.font.bold));
        if (row.kind == control_kind::flat_key) {
            key->setFlat(true);
            key->setFocusPolicy(Qt::NoFocus);
        }
        keys_.push_back(key);
    }
}

void stats_view::connect_keys(const key_press& press)
{
    const auto rows = statistics_keys();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QObject::connect(keys_[i], &QAbstractButton::clicked, keys_[i], [press, key = rows[i].key] { press(key); });
    }
}

void stats_view::show_list_of(const std::vector<std::string>* items)
{
    items_->read_items(items);
}

void stats_view::fill_down_to(int bottom)
{
    pnl_sta_->setGeometry(pnl_sta_->x(), 0, pnl_sta_->width(), bottom);
    const int below_list = window_geometry::pnl_sta.height - window_geometry::lst1.bottom();
    lst1_->resize(lst1_->width(), bottom - window_geometry::lst1.top - below_list);
}

QWidget& stats_view::entry() const noexcept
{
    return *edt1_;
}

bool stats_view::list_has_focus() const
{
    return lst1_->hasFocus();
}

std::optional<std::size_t> stats_view::selected_item() const
{
    const QModelIndex current = lst1_->currentIndex();
    if (!current.isValid() || !lst1_->selectionModel()->isSelected(current)) return std::nullopt;
    return static_cast<std::size_t>(current.row());
}

void stats_view::show_entry(std::string_view text)
{
    edt1_->setText(to_qstring(text));
}

void stats_view::show_count(std::string_view text)
{
    lb_sta_->set_line(to_qstring(text));
}

void stats_view::show_appended_items()
{
    items_->items_appended();
    // The newest item is the one the user just added: keep it in view. Once per
    // change, since bringing a row into view lays the whole list out.
    const int rows = items_->rowCount();
    if (rows > 0) lst1_->scrollTo(items_->index(rows - 1));
}

void stats_view::remove_item(std::size_t index)
{
    items_->item_removed(index);
}

void stats_view::insert_item(std::size_t index)
{
    items_->item_inserted(index);
    // The item that came back is the one to see.
    lst1_->scrollTo(items_->index(static_cast<int>(index)));
}

void stats_view::clear_items()
{
    items_->items_cleared();
}

void stats_view::show_memory_mark(std::string_view mark)
{
    lb_m_sta_->set_line(to_qstring(mark));
}
