// The window's controls: where each one sits, how it looks and which handler it calls.
// Places are pixels at 96 dpi relative to the parent; Qt scales them on dense screens.

#include "Unit_calc_main.h"

#include "calc_key.h"
#include "key_keyboard_help.h"
#include "key_table.h"
#include "display_line.h"
#include "rounded_shape.h"
#include "qt_text.h"
#include "switch_panel.h"
#include "window_parts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>

using namespace window_parts;

namespace {

const QColor angle_frame_outline{128, 128, 128};
const QColor fe_frame_outline{160, 160, 160};


}  // namespace

void Tfm_calc_main::build_window()
{
    setObjectName(QStringLiteral("fm_calc_main"));
    setWindowTitle(QStringLiteral("计算器"));
    setFixedSize(window_geometry::client_width, window_geometry::design_client_height);
    setFont(make_font("Tahoma", 11));

    // In creation order: each later child lies above the earlier ones.
    build_stats_panel();
    build_calc_panel();
    build_notepad();
    build_head();
    build_popup_menu();
}

void Tfm_calc_main::build_head()
{
    pnl_head_ = flat_panel(this, "pnl_head", window_geometry::pnl_head, white);
    build_history_grid(pnl_head_);

    gb_show_ = place(new QGroupBox(pnl_head_), "gb_show", window_geometry::gb_show);
    gb_show_->setTitle(QString());
    fill_background(gb_show_, white);

    lb_input_ = plain_label<display_line>(gb_show_, "lb_input", window_geometry::lb_input, Qt::AlignRight | Qt::AlignVCenter,
                                          make_font("Consolas", 24));
    lb_input_->setAccessibleName(QStringLiteral("输入与结果"));
    lb_title_ = plain_label<display_line>(gb_show_, "lb_title", window_geometry::lb_title, Qt::AlignRight | Qt::AlignTop,
                                          make_font("Consolas", 12));
    lb_title_->setAccessibleName(QStringLiteral("表达式"));
    // The memory mark: "M" while the memory holds a value.
    lb_mem_ = plain_label<display_line>(gb_show_, "lb_mem", window_geometry::lb_mem, Qt::AlignLeft | Qt::AlignVCenter,
                                        make_font("Consolas", 16));
    lb_mem_->setAccessibleName(QStringLiteral("记忆"));
}

void Tfm_calc_main::build_calc_panel()
{
    pnl_calc_ = flat_panel(this, "pnl_calc", window_geometry::pnl_calc, white);
    build_angle_switches(pnl_calc_);
    build_fe_switch(pnl_calc_);
    build_keys(pnl_calc_);
}

void Tfm_calc_main::build_angle_switches(QWidget* panel)
{
    // The frame first, so that the switches lie on it.
    place(new rounded_shape(angle_frame_outline, panel), "Shape1", window_geometry::angle_frame);

    const QFont font = make_font("新宋体", 12);
    const auto make_switch = [&](const char* name, const char* caption, const window_geometry::box& where) {
        auto* radio = place(new QRadioButton(to_qstring(caption), panel), name, where);
        radio->setFont(font);
        return radio;
    };
    rb_degree_ = make_switch("rb_degree", "度", window_geometry::rb_degree);
    rb_radian_ = make_switch("rb_radian", "弧度", window_geometry::rb_radian);
    rb_gradient_ = make_switch("rb_gradient", "梯度", window_geometry::rb_gradient);
    describe_switch_keys();

    angle_switches_ = new QButtonGroup(this);
    angle_switches_->setExclusive(true);
    for (QRadioButton* radio : {rb_degree_, rb_radian_, rb_gradient_}) {
        angle_switches_->addButton(radio);
    }
    rb_degree_->setChecked(true);
}

void Tfm_calc_main::build_fe_switch(QWidget* panel)
{
    place(new rounded_shape(fe_frame_outline, panel), "Shape2", window_geometry::fe_frame);

    bt_f_e_ = place(new switch_panel(QStringLiteral("F-E"), panel), "bt_f_e", window_geometry::bt_f_e);
    bt_f_e_->setFont(make_font("Segoe UI Symbol", 13));
    bt_f_e_->setAccessibleName(QStringLiteral("科学计数法"));
    describe_switch_keys();
}

void Tfm_calc_main::build_keys(QWidget* panel)
{
    const auto keys = calculator_keys();
    keys_.reserve(keys.size());
    for (const key_def& key : keys) {
        const key_rect r = key_geometry(key);
        auto* button = place(new calc_key(to_qstring(key.caption), panel), key.name, r.left, r.top, r.width,
                             r.height);
        button->setAccessibleName(to_qstring(key.accessible_name));
        show_keyboard_help(*button, to_qstring(key.accessible_name), key.keyboard, key.shortcut);
        button->setFont(make_font(key.font_family, key.font_pixels, key.bold));
        button->setEnabled(key.enabled);
        if (key.key.action == key_action::bt_invClick) {
            bt_inv_ = button;
        }
        keys_.push_back(button);
    }
}

// The switches' keyboard keys come from their table; each switch that exists by now
// tells them.
void Tfm_calc_main::describe_switch_keys()
{
    for (const switch_def& row : calculator_switches()) {
        QWidget* control = pnl_calc_->findChild<QWidget*>(to_qstring(row.name), Qt::FindDirectChildrenOnly);
        if (control == nullptr) continue;
        const QString what =
            control->accessibleName().isEmpty() ? control->property("text").toString() : control->accessibleName();
        show_keyboard_help(*control, what, row.keyboard, row.shortcut);
    }
}

void Tfm_calc_main::connect_calc_keys()
{
    const auto keys = calculator_keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const keypad_key key = keys[i].key;
        connect(keys_[i], &QAbstractButton::clicked, this, [this, key] { press(key); });
    }
    connect(bt_f_e_, &QAbstractButton::clicked, this, [this] { press(plain_key(key_action::bt_f_eClick)); });

    // A switch acts when it becomes the checked one, not on a click: assistive
    // technology switches it with its toggle action and the arrow keys move the
    // check, and neither clicks. A click on the checked switch changed nothing anyway.
    const std::pair<QRadioButton*, std::int32_t> switches[] = {
        {rb_degree_, cad_cal::angle_degrees},
        {rb_radian_, cad_cal::angle_radians},
        {rb_gradient_, cad_cal::angle_gradians},
    };
    for (const auto& [radio, unit] : switches) {
        const keypad_key key = angle_key(unit);
        connect(radio, &QAbstractButton::toggled, this, [this, key](bool checked) {
            if (checked) {
                press(key);
            }
        });
    }
}
