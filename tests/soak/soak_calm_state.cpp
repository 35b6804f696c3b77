// The calm window state of the invariant tests.

#include "soak/soak_calm_state.h"

namespace soak {

window_snapshot calm()
{
    window_snapshot s;
    s.notepad_length = 5;
    s.list_tail_from = 3;
    s.entry_line = s.input_text = "12";
    s.stats_entry_box = s.stats_entry = "0";
    s.list_rows = 3;
    s.stats_items = 3;
    s.count_label = "计数=3";
    s.memory_value = 5;
    s.memory_marked = true;
    s.calculator_mark = s.statistics_mark = "M";
    return s;
}

}  // namespace soak
