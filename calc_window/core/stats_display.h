#pragma once
// What the statistics panel's logic needs of a window: its entry box, its count
// label and its data list.

#include <cstddef>
#include <string_view>

class stats_display {
public:
    virtual ~stats_display() = default;

    virtual void show_entry(std::string_view text) = 0;  // the entry box edt1
    virtual void show_count(std::string_view text) = 0;  // the count label lb_sta
    virtual void append_item(std::string_view text) = 0;
    virtual void remove_item(std::size_t index) = 0;
    virtual void clear_items() = 0;
};
