// The window's controls: where each one sits, how it looks and which handler it calls.
// Places are pixels at 96 dpi relative to the parent; Qt scales them on dense screens.

#include "Unit_calc_main.h"

#include "calc_key.h"
#include "key_keyboard_help.h"
#include "key_table.h"
#include "display_line.h"
#include "display_view.h"
#include "history_view.h"
#include "notepad_view.h"
#include "stats_view.h"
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
#include <memory>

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
    stats_ = std::make_unique<stats_view>(*this);
    build_calc_panel();
    notepad_ = std::make_unique<notepad_view>(*this);
    build_head();
}

void Tfm_calc_main::build_head()
{
    pnl_head_ = flat_panel(this, "pnl_head", window_geometry::pnl_head, white);
    history_ = std::make_unique<history_view>(*pnl_head_, *this);
    display_ = std::make_unique<display_view>(*pnl_head_);
}

void Tfm_calc_main::build_calc_panel()
{
    pnl_calc_ = flat_panel(this, "pnl_calc", window_geometry::pnl_calc, white);
    // The frames first, so that the switches lie on them.
    place(new rounded_shape(angle_frame_outline, pnl_calc_), "Shape1", window_geometry::angle_frame);
    place(new rounded_shape(fe_frame_outline, pnl_calc_), "Shape2", window_geometry::fe_frame);
    angle_switches_ = new QButtonGroup(this);
    angle_switches_->setExclusive(true);

    const auto rows = calculator_keys();
    keys_.reserve(rows.size());
    for (const key_row& row : rows) keys_.push_back(build_calc_control(row));
    rb_degree_->setChecked(true);
}

QAbstractButton* Tfm_calc_main::build_calc_control(const key_row& row)
{
    QAbstractButton* control = nullptr;
    switch (row.kind) {
    case control_kind::push_key:
    case control_kind::flat_key: {
        auto* key = new calc_key(to_qstring(row.caption), pnl_calc_);
        if (row.key.action == key_action::bt_invClick) bt_inv_ = key;
        control = key;
        break;
    }
    case control_kind::toggle_switch:
        bt_f_e_ = new switch_panel(to_qstring(row.caption), pnl_calc_);
        control = bt_f_e_;
        break;
    case control_kind::angle_switch: {
        auto* radio = new QRadioButton(to_qstring(row.caption), pnl_calc_);
        angle_switches_->addButton(radio);
        const std::int32_t unit = row.key.angle_unit;
        (unit == cad_cal::angle_radians    ? rb_radian_
         : unit == cad_cal::angle_gradians ? rb_gradient_
                                           : rb_degree_) = radio;
        control = radio;
        break;
    }
    }
    place(control, row.name, row.place.left, row.place.top, row.place.width, row.place.height);
    control->setFont(make_font(row.font.family, row.font.pixels, row.font.bold));
    control->setAccessibleName(to_qstring(row.accessible_name));
    show_keyboard_help(*control, to_qstring(row.accessible_name), row.keyboard, row.shortcut);
    control->setEnabled(row.enabled);
    return control;
}

void Tfm_calc_main::connect_calc_keys()
{
    const auto rows = calculator_keys();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const keypad_key key = rows[i].key;
        if (rows[i].kind != control_kind::angle_switch) {
            connect(keys_[i], &QAbstractButton::clicked, this, [this, key] { press(key); });
            continue;
        }
        // A switch acts when it becomes the checked one, not on a click: assistive
        // technology switches it with its toggle action and the arrow keys move the
        // check, and neither clicks. A click on the checked switch changed nothing anyway.
        connect(keys_[i], &QAbstractButton::toggled, this, [this, key](bool checked) {
            if (checked) press(key);
        });
    }
}
