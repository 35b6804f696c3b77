#pragma once
// Everything the calculator shows, as one interface: the calculator panel's lines,
// switches, clipboard and error box (calc_display), the statistics panel's entry,
// count and list (stats_display), the two memory marks, the panel in front with the
// window's title, the history of results and short notices. The main window implements it; tests use a fake.

#include "history/history.h"
#include "keypad/calc_display.h"
#include "keys/panel.h"
#include "statistics/stats_display.h"

#include <cstdint>
#include <string_view>

class calculator_display : public calc_display, public stats_display {
public:
    // Both panels' memory marks: "M" or one blank.
    virtual void show_memory_mark(std::string_view mark) = 0;
    // The panel to bring to the front, and the window's title that names it.
    virtual void show_panel(panel front, std::string_view title) = 0;

    // The angle unit the trigonometric keys use (cad_cal::angle_degrees, ...).
    virtual void show_angle_unit(std::int32_t unit) = 0;

    // The history of results: a row added at the end, the oldest row gone (the history
    // holds a limited number), every row gone.
    virtual void append_history_row(const history_row& row) = 0;
    virtual void remove_oldest_history_row() = 0;
    virtual void clear_history_rows() = 0;

    // A short note that needs no answer (what a paste did or why it did nothing).
    virtual void show_notice(std::string_view text) = 0;
};
