// Places are pixels at 96 dpi relative to the panel; Qt scales them on dense screens.

#include "views/calc_keys_view.h"

#include "cad_cal.h"
#include "controls/calc_key.h"
#include "controls/key_keyboard_help.h"
#include "controls/rounded_shape.h"
#include "controls/switch_panel.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "keys/key_table.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QString>

#include <cstddef>

using namespace window_parts;

namespace {

const QColor angle_frame_outline{128, 128, 128};
const QColor fe_frame_outline{160, 160, 160};

}  // namespace

calc_keys_view::calc_keys_view(QWidget& window, const window_fonts& fonts)
    : pnl_calc_(flat_panel(&window, "pnl_calc", window_geometry::pnl_calc, white))
{
    // The frames first, so that the switches lie on them.
    place(new rounded_shape(angle_frame_outline, pnl_calc_), "Shape1", window_geometry::angle_frame);
    place(new rounded_shape(fe_frame_outline, pnl_calc_), "Shape2", window_geometry::fe_frame);
    angle_switches_ = new QButtonGroup(&window);
    angle_switches_->setExclusive(true);

    const auto rows = calculator_keys();
    keys_.reserve(rows.size());
    for (const key_row& row : rows) keys_.push_back(build_control(row, fonts));
    rb_degree_->setChecked(true);
}

QAbstractButton* calc_keys_view::build_control(const key_row& row, const window_fonts& fonts)
{
    QAbstractButton* control = nullptr;
    switch (row.kind) {
    case control_kind::push_key:
    case control_kind::flat_key: {
        auto* key = new calc_key(to_qstring(row.caption), pnl_calc_);
        if (has_action(row.key, calculator_action::toggle_inv)) bt_inv_ = key;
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
        angle_switch(row.key.angle_unit) = radio;
        control = radio;
        break;
    }
    }
    place(control, row.name, row.place.left, row.place.top, row.place.width, row.place.height);
    control->setFont(fonts.font(row.font.family, row.font.pixels, row.font.bold));
    control->setAccessibleName(to_qstring(row.accessible_name));
    show_keyboard_help(*control, to_qstring(row.accessible_name), row.keyboard, row.shortcut);
    control->setEnabled(row.enabled);
    return control;
}

void calc_keys_view::paint_start_colour()
{
    fill_background(pnl_calc_, window_colour);
}

void calc_keys_view::connect_keys(const key_press& press)
{
    const auto rows = calculator_keys();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QAbstractButton* control = keys_[i];
        const keypad_key key = rows[i].key;
        if (rows[i].kind != control_kind::angle_switch) {
            QObject::connect(control, &QAbstractButton::clicked, control, [press, key] { press(key); });
            continue;
        }
        // A switch acts when it becomes the checked one, not on a click: assistive
        // technology switches it with its toggle action and the arrow keys move the
        // check, and neither clicks. A click on the checked switch changed nothing anyway.
        QObject::connect(control, &QAbstractButton::toggled, control, [press, key](bool checked) {
            if (checked) press(key);
        });
    }
}

void calc_keys_view::show_fe_mode(bool on)
{
    // The F-E switch shows its state by its colour.
    bt_f_e_->set_colour(on ? fe_on_colour : fe_off_colour);
    bt_f_e_->set_on(on);
}

void calc_keys_view::show_inv_mode(bool on)
{
    bt_inv_->set_on(on);
    const auto rows = calculator_keys();
    for (std::size_t i = 0; i < keys_.size() && i < rows.size(); ++i) {
        const key_row& row = rows[i];
        if (!is_inv_key(row)) {
            continue;
        }
        QAbstractButton* key = keys_[i];
        // The name first: the caption's change makes a screen reader read the name
        // again. Qt tells assistive technology of both changes (NameChanged).
        key->setAccessibleName(to_qstring(on ? row.inv_accessible_name : row.accessible_name));
        key->setText(to_qstring(on ? row.inv_caption : row.caption));
        QFont font = key->font();
        font.setPixelSize(on ? row.inv_font_pixels : row.font.pixels);
        key->setFont(font);
    }
}

QRadioButton*& calc_keys_view::angle_switch(std::int32_t unit)
{
    return unit == cad_cal::angle_radians    ? rb_radian_
           : unit == cad_cal::angle_gradians ? rb_gradient_
                                             : rb_degree_;
}

void calc_keys_view::show_angle_unit(std::int32_t unit)
{
    QRadioButton* shown = angle_switch(unit);
    // The switch already shows the unit when the user clicked it; a key on the
    // keyboard moves the check here without pressing the key a second time.
    const QSignalBlocker quiet(shown);
    shown->setChecked(true);
}
