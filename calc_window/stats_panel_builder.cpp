// The statistics panel's controls: the data list, the framed entry box with its count
// label and memory mark, and the keys of its table.

#include "Unit_calc_main.h"

#include "calc_key.h"
#include "display_line.h"
#include "entry_box.h"
#include "key_keyboard_help.h"
#include "qt_text.h"
#include "stats_key_table.h"
#include "window_parts.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QModelIndex>
#include <QPushButton>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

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

void Tfm_calc_main::build_stats_panel()
{
    pnl_sta_ = flat_panel(this, "pnl_sta", window_geometry::pnl_sta, button_face());

    lst1_ = place(new QListWidget(pnl_sta_), "lst1", window_geometry::lst1);
    lst1_->setFont(make_font("新宋体", 16));
    lst1_->setItemDelegate(new fixed_height_delegate(list_item_height, lst1_));
    lst1_->setAccessibleName(QStringLiteral("数据列表"));

    build_stats_display(pnl_sta_);
    build_stats_keys(pnl_sta_);
}

void Tfm_calc_main::build_stats_display(QWidget* panel)
{
    pnl1_ = place(new QFrame(panel), "pnl1", window_geometry::pnl1);
    pnl1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnl1_->setLineWidth(1);
    fill_background(pnl1_, white);

    // The count label keeps the window's font; its width leaves room for long counts.
    lb_sta_ = plain_label<display_line>(pnl1_, "lb_sta", window_geometry::lb_sta, Qt::AlignLeft | Qt::AlignVCenter, font());
    lb_sta_->setAccessibleName(QStringLiteral("数据个数"));
    lb_m_sta_ = plain_label<display_line>(pnl1_, "lb_m_sta", window_geometry::lb_m_sta, Qt::AlignLeft | Qt::AlignVCenter,
                                          make_font("Consolas", 16));
    lb_m_sta_->setAccessibleName(QStringLiteral("记忆"));

    // Only the panel's keys write the entry box: it is read-only and takes no focus,
    // so it shows no caret and never holds typed keys. It stays enabled so that its
    // text keeps its full contrast.
    edt1_ = place(new entry_box(pnl1_), "edt1", window_geometry::edt1);
    edt1_->setReadOnly(true);
    edt1_->setFocusPolicy(Qt::NoFocus);
    edt1_->setFont(make_font("Consolas", 19));
    // A line edit tells assistive technology of its text and each change by itself.
    edt1_->setAccessibleName(QStringLiteral("统计输入"));
}

void Tfm_calc_main::build_stats_keys(QWidget* panel)
{
    const auto keys = statistics_keys();
    stats_keys_.reserve(keys.size());
    for (const key_row& key : keys) {
        auto* button = place(new calc_key(to_qstring(key.caption), panel), key.name, key.place.left, key.place.top,
                             key.place.width, key.place.height);
        button->setAccessibleName(to_qstring(key.accessible_name));
        show_keyboard_help(*button, to_qstring(key.accessible_name), key.keyboard, key.shortcut);
        button->setFont(make_font(key.font.family, key.font.pixels, key.font.bold));
        if (key.kind == control_kind::flat_key) {
            button->setFlat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
        stats_keys_.push_back(button);
    }
}

void Tfm_calc_main::connect_stats_keys()
{
    const auto keys = statistics_keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const keypad_key key = keys[i].key;
        connect(stats_keys_[i], &QAbstractButton::clicked, this, [this, key] { press(key); });
    }
}
