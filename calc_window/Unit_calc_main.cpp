#include "Unit_calc_main.h"

#include "calc_key.h"
#include "display_line.h"
#include "keyboard_router.h"
#include "qt_text.h"
#include "switch_panel.h"
#include "window_accessibility.h"
#include "window_parts.h"

#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVariant>

#include <cstddef>
#include <string>

namespace {

// The F-E switch shows its state only by its colour.
const QColor fe_on_colour{245, 187, 87};

// The digit and operator keys are told apart by the Tag of the pressed control.
int tag_of(const QWidget* control)
{
    return control == nullptr ? 0 : control->property("Tag").toInt();
}

}  // namespace

Tfm_calc_main::Tfm_calc_main(cad_cal::Engine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      keypad_(engine, *this),
      stats_keypad_(*this)
{
    engine_.set_message_handler([this](const std::string& text) { show_message(text); });
    // Before the controls exist: Qt asks for a control's interface as soon as an
    // assistive technology looks at it.
    install_window_accessibility();
    build_window();
    FormCreate();
    // Typed keys reach the panel in front from here on, through the same handlers.
    new keyboard_router(*this);
}

Tfm_calc_main::~Tfm_calc_main()
{
    // The engine outlives the window; its messages must not reach a dead one.
    engine_.set_message_handler(nullptr);
}

void Tfm_calc_main::FormCreate()
{
    paint_start_colours();
    keypad_.c_key();
    if (keypad_.fe_mode()) {
        keypad_.fe_key();
    }
    memory_.clear();
    fill_history_grid();
    history_visible_ = true;
    note_visible_ = true;
    reset_calculator();
    hide_history();
    bring_calculator_to_front();
    calc_mode_ = true;
    lb_m_sta_->set_line(QStringLiteral(" "));
    edt1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing drives the calculator from the start: the focus rests on the window
    // itself, never in the notepad, until the user clicks or tabs somewhere.
    setFocus(Qt::OtherFocusReason);
}

void Tfm_calc_main::paint_start_colours()
{
    using namespace window_parts;
    fill_background(this, window_colour);
    fill_background(pnl_calc_, window_colour);
    fill_background(pnl_head_, window_colour);
    // A grid paints its cells in the base colour.
    QPalette grid = sg_his_->palette();
    grid.setColor(QPalette::Base, window_colour);
    grid.setColor(QPalette::Window, window_colour);
    sg_his_->setPalette(grid);
    fill_background(gb_show_, display_colour);
    bt_f_e_->set_colour(fe_off_colour);
}

// Degrees and Inv off, with the controls painted to match.
void Tfm_calc_main::reset_calculator()
{
    rb_degree_->setChecked(true);
    keypad_.angle_unit_key(cad_cal::angle_degrees);
    if (keypad_.inv_mode()) {
        keypad_.inv_key();
    }
    show_inv_mode(keypad_.inv_mode());
}

void Tfm_calc_main::fill_history_grid()
{
    for (int row = 0; row < sg_his_->rowCount(); ++row) {
        sg_his_->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    }
}

QWidget* Tfm_calc_main::notepad() const noexcept
{
    return m_note_;
}

void Tfm_calc_main::show_message(std::string_view text)
{
    keypad_.show_message(text);
}

void Tfm_calc_main::invoke_key(key_slot handler, QWidget* sender)
{
    if (handler == nullptr) {
        return;
    }
    try {
        (this->*handler)(sender);
    } catch (const cad_cal::conversion_error& error) {
        // The expected case: an entry the key had to read as a number and could not.
        show_exception_box(error);
    } catch (const std::exception& error) {
        // Anything else a key throws is a fault, but it must not unwind through Qt's
        // event loop; it is shown the same way, so the user can go on.
        show_exception_box(error);
    }
}

void Tfm_calc_main::show_exception_box(const std::exception& error)
{
    QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
}

// ---- Key handlers: each forwards to the keypad.

void Tfm_calc_main::bt_0Click(QWidget* sender)
{
    const int digit = tag_of(sender) - 1000;
    if (digit >= 0 && digit <= 9) {
        keypad_.digit_key(digit);
        // The panels keep separate entries: typing here ends one begun on the other.
        stats_keypad_.end_typing();
    }
}

void Tfm_calc_main::bt_dotClick(QWidget* /*sender*/)
{
    keypad_.point_key();
    stats_keypad_.end_typing();
}

void Tfm_calc_main::bt_backspaceClick(QWidget* /*sender*/)
{
    keypad_.backspace_key();
}

void Tfm_calc_main::bt_ceClick(QWidget* /*sender*/)
{
    keypad_.ce_key();
}

void Tfm_calc_main::bt_cClick(QWidget* /*sender*/)
{
    keypad_.c_key();
}

void Tfm_calc_main::bt_negtiveClick(QWidget* /*sender*/)
{
    keypad_.negate_key();
}

void Tfm_calc_main::bt_expClick(QWidget* /*sender*/)
{
    keypad_.exp_key();
}

void Tfm_calc_main::bt_f_eClick(QWidget* /*sender*/)
{
    keypad_.fe_key();
}

void Tfm_calc_main::bt_plusClick(QWidget* sender)
{
    constexpr std::string_view ops = calc_keypad::operator_chars;
    const int index = tag_of(sender) - 2001;
    if (index >= 0 && static_cast<std::size_t>(index) < ops.size()) {
        keypad_.operator_key(ops[static_cast<std::size_t>(index)]);
    }
}

void Tfm_calc_main::bt_left_calClick(QWidget* /*sender*/)
{
    keypad_.left_paren_key();
}

void Tfm_calc_main::bt_right_calClick(QWidget* /*sender*/)
{
    keypad_.right_paren_key();
}

void Tfm_calc_main::bt_eqClick(QWidget* /*sender*/)
{
    keypad_.equals_key();
}

void Tfm_calc_main::bt_lnClick(QWidget* sender)
{
    if (sender == nullptr) {
        return;
    }
    const key_def* key = find_key(sender->objectName().toStdString());
    if (key != nullptr && is_inv_key(*key)) {
        keypad_.inv_function_key(key->function_off, key->function_on);
    }
}

void Tfm_calc_main::bt_invClick(QWidget* /*sender*/)
{
    keypad_.inv_key();
}

void Tfm_calc_main::bt_logClick(QWidget* /*sender*/)
{
    keypad_.function_key("log");
}

void Tfm_calc_main::bt_n_plusClick(QWidget* /*sender*/)
{
    keypad_.function_key("fact");
}

void Tfm_calc_main::bt_sqrClick(QWidget* /*sender*/)
{
    keypad_.function_key("sqr");
}

void Tfm_calc_main::bt_sqr_3Click(QWidget* /*sender*/)
{
    keypad_.function_key("cube");
}

void Tfm_calc_main::bt_sqrt_3Click(QWidget* /*sender*/)
{
    keypad_.function_key("cuberoot");
}

void Tfm_calc_main::bt_sqrtClick(QWidget* /*sender*/)
{
    keypad_.function_key("sqrt");
}

void Tfm_calc_main::bt_10_xClick(QWidget* /*sender*/)
{
    keypad_.function_key("powten");
}

void Tfm_calc_main::bt_div_xClick(QWidget* /*sender*/)
{
    keypad_.reciprocal_key();
}

void Tfm_calc_main::rb_degreeClick(QWidget* /*sender*/)
{
    // The switches form one exclusive group; the checked one decides, whichever was clicked.
    if (rb_degree_->isChecked()) {
        keypad_.angle_unit_key(cad_cal::angle_degrees);
    } else if (rb_radian_->isChecked()) {
        keypad_.angle_unit_key(cad_cal::angle_radians);
    } else if (rb_gradient_->isChecked()) {
        keypad_.angle_unit_key(cad_cal::angle_gradians);
    }
}

// ---- calc_display. The keypad may report before the controls exist (while it is
// constructed); such reports are dropped, since the start-up repaints everything.

void Tfm_calc_main::show_input(std::string_view text)
{
    if (lb_input_ != nullptr) {
        lb_input_->set_line(to_qstring(text));
    }
}

void Tfm_calc_main::show_expr(std::string_view text)
{
    if (lb_title_ != nullptr) {
        lb_title_->set_line(to_qstring(text));
    }
}

void Tfm_calc_main::show_fe_mode(bool on)
{
    if (bt_f_e_ != nullptr) {
        bt_f_e_->set_colour(on ? fe_on_colour : window_parts::fe_off_colour);
        bt_f_e_->set_on(on);
    }
}

void Tfm_calc_main::show_inv_mode(bool on)
{
    if (bt_inv_ != nullptr) {
        bt_inv_->set_on(on);
    }
    const auto keys = calculator_keys();
    for (std::size_t i = 0; i < keys_.size() && i < keys.size(); ++i) {
        const key_def& key = keys[i];
        if (!is_inv_key(key)) {
            continue;
        }
        QPushButton* button = keys_[i];
        // The name first: the caption's change makes a screen reader read the name
        // again. Qt tells assistive technology of both changes (NameChanged).
        button->setAccessibleName(to_qstring(on ? key.inv_accessible_name : key.accessible_name));
        button->setText(to_qstring(on ? key.inv_caption : key.caption));
        QFont font = button->font();
        font.setPixelSize(on ? key.inv_font_pixels : key.font_pixels);
        button->setFont(font);
    }
}

void Tfm_calc_main::copy_to_clipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(to_qstring(text));
}

void Tfm_calc_main::show_error_box(std::string_view text, std::string_view caption)
{
    QMessageBox::critical(this, to_qstring(caption), to_qstring(text));
}
