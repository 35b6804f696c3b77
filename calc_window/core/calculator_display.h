#pragma once
// Everything the calculator shows, as one interface: the calculator panel's lines,
// switches, clipboard and error box (calc_display), the statistics panel's entry,
// count and list (stats_display), the two memory marks and the panel in front with
// the window's title. The main window implements it; tests use a fake.

#include "calc_display.h"
#include "stats_display.h"

#include <string_view>

enum class panel : unsigned char { calculator, statistics };

class calculator_display : public calc_display, public stats_display {
public:
    // Both panels' memory marks: "M" or one blank.
    virtual void show_memory_mark(std::string_view mark) = 0;
    // The panel to bring to the front, and the window's title that names it.
    virtual void show_panel(panel front, std::string_view title) = 0;
};
