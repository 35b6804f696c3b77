#include "Unit_calc_main.h"

#include "display_line.h"
#include "display_view.h"
#include "entry_box.h"
#include "history_view.h"
#include "key_table.h"
#include "keyboard_router.h"
#include "notepad_view.h"
#include "stats_key_table.h"
#include "stats_view.h"
#include "window_accessibility.h"
#include "window_parts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QString>
#include <QTableWidget>

#include <utility>

Tfm_calc_main::Tfm_calc_main(cad_cal::Engine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      engine_(engine)
{
    // Before the controls exist: Qt asks for a control's interface as soon as an
    // assistive technology looks at it.
    install_window_accessibility();
    build_window();
    FormCreate();
    // The calculator resets itself and shows its state on the finished controls.
    calculator_display& display = *this;
    calculator_ = std::make_unique<calculator>(engine_, display);
    connect_controls();
    // Typed keys reach the panel in front from here on, through the same press.
    new keyboard_router(*this);
}

Tfm_calc_main::~Tfm_calc_main() = default;

void Tfm_calc_main::FormCreate()
{
    paint_start_colours();
    history_visible_ = true;
    note_visible_ = true;
    hide_history();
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
    history_->paint_start_colours();
    display_->paint_start_colour();
}

void Tfm_calc_main::connect_controls()
{
    connect_calc_keys();
    stats_->connect_keys([this](const keypad_key& key) { press(key); });
    history_->connect_to(*calculator_);
    history_->connect_window_items({
        .toggle_history = [this] { mn_hisClick(); },
        .toggle_notepad = [this] { mn_noteClick(); },
        .paste = [this] { paste_clipboard(); },
        .write_tape = [this] { notepad_->append_lines(history_->tape(calculator_->results())); },
        .save_notepad = [this] { notepad_->save(); },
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

void Tfm_calc_main::closeEvent(QCloseEvent* event)
{
    if (notepad_->may_close()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool Tfm_calc_main::press_typed_key(char typed)
{
    const key_row* row = calc_mode() ? find_key_for_character(typed) : find_stats_key_for_character(typed);
    if (row == nullptr) return false;
    press(row->key);
    return true;
}
