#include "Unit_calc_main.h"

#include "controls/window_accessibility.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "keys/key_table.h"
#include "keys/panel_keys.h"
#include "keys/stats_key_table.h"
#include "views/calc_keys_view.h"
#include "views/display_view.h"
#include "views/history_view.h"
#include "views/key_press.h"
#include "views/notepad_view.h"
#include "views/notice_view.h"
#include "views/stats_view.h"
#include "window/keyboard_router.h"
#include "window/state_keeper.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPoint>

#include <utility>

using namespace window_parts;

Tfm_calc_main::Tfm_calc_main(cad_cal::Engine& engine, const window_fonts& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Before the controls exist: Qt asks for a control's interface as soon as an
    // assistive technology looks at it.
    install_window_accessibility();
    setObjectName(QStringLiteral("fm_calc_main"));
    setWindowTitle(QStringLiteral("计算器"));
    setFixedSize(window_geometry::client_width, window_geometry::design_client_height);
    setFont(fonts.font("Tahoma", 11));
    build_views(fonts);
    set_up();
    // The calculator resets itself and shows its state on the finished controls.
    calculator_display& display = *this;
    calculator_ = std::make_unique<calculator>(engine, display);
    connect_views();
    // Typed keys reach the panel in front from here on, through the same press.
    new keyboard_router(*this);
}

Tfm_calc_main::~Tfm_calc_main()
{
    // The data list reads the calculator's items: it lets go of them before the
    // calculator, the first member to go, takes them along.
    stats_->show_list_of(nullptr);
}

void Tfm_calc_main::build_views(const window_fonts& fonts)
{
    // In creation order: each later child lies above the earlier ones.
    stats_ = std::make_unique<stats_view>(*this, fonts);
    calc_keys_ = std::make_unique<calc_keys_view>(*this, fonts);
    notepad_ = std::make_unique<notepad_view>(*this, fonts);
    pnl_head_ = flat_panel(this, "pnl_head", window_geometry::pnl_head, white);
    history_ = std::make_unique<history_view>(*pnl_head_, *this, fonts);
    display_ = std::make_unique<display_view>(*pnl_head_, fonts);
    notice_ = std::make_unique<notice_view>(*this);
}

void Tfm_calc_main::set_up()
{
    // The controls are built in their design colours; the start-up paints them.
    fill_background(this, window_colour);
    calc_keys_->paint_start_colour();
    fill_background(pnl_head_, window_colour);
    history_->paint_start_colours();
    display_->paint_start_colour();
    history_visible_ = true;
    note_visible_ = true;
    hide_history();
    // Typing drives the calculator from the start: the focus rests on the entry line,
    // never in the notepad, until the user clicks or tabs somewhere. The calculator
    // panel is in front until the calculator, made next, says otherwise.
    rest_focus_on_entry(panel::calculator);
}

void Tfm_calc_main::connect_views()
{
    // A key clicked, or pressed through a screen reader's action, took the focus; it
    // goes back to the entry line, so that the result is spoken where the focus is.
    const key_press press_key = [this](const keypad_key& key) {
        press(key);
        rest_focus_on_entry(calculator_->front());
    };
    calc_keys_->connect_keys(press_key);
    stats_->connect_keys(press_key);
    stats_->show_list_of(&calculator_->statistics().items());
    history_->connect_to(*calculator_);
    history_->connect_window_items({
        .toggle_history = [this] { toggle_history(); },
        .toggle_notepad = [this] { toggle_notepad(); },
        .paste = [this] { run_window_command(window_command::paste); },
        .write_tape = [this] { notepad_->append_lines(history_->tape(calculator_->results())); },
        .save_notepad = [this] { run_window_command(window_command::save_notepad); },
        .keep_history = [this](bool on) { set_keep_history(on); },
        .undo = [this] { run_window_command(window_command::undo); },
        .redo = [this] { run_window_command(window_command::redo); },
        .can_undo = [this] { return calculator_->can_undo(); },
        .can_redo = [this] { return calculator_->can_redo(); },
    });
    QObject::connect(&notepad_->editor(), &QPlainTextEdit::textChanged, this,
                     [this] {
                         if (keeper_) keeper_->notepad_changed();
                     });
    // A right click on the display group (its lines included) opens the same menu.
    display_->offer_menu([this](const QPoint& where) { history_->open_menu(where); });
}

QWidget* Tfm_calc_main::notepad() const noexcept
{
    return &notepad_->editor();
}

void Tfm_calc_main::set_save_file_chooser(std::function<QString()> chooser)
{
    notepad_->set_save_file_chooser(std::move(chooser));
}

bool Tfm_calc_main::press_typed_key(char typed)
{
    const key_row* row = find_key_for_character(calc_mode() ? panel::calculator : panel::statistics, typed);
    if (row == nullptr) return false;
    press(row->key);
    return true;
}

void Tfm_calc_main::press(const keypad_key& key)
{
    notice_->dismiss();
    calculator_->press(key);
    end_of_key();
}

void Tfm_calc_main::closeEvent(QCloseEvent* event)
{
    // The notepad's text is kept like the rest, so closing asks nothing. The place is
    // read now, while the window still has it.
    settings_changed();
    if (keeper_) keeper_->flush();
    event->accept();
}
