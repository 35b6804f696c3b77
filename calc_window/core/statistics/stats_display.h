#pragma once
// What the statistics panel's logic needs of a window: its entry box, its count
// label and its data list.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class stats_display {
public:
    virtual ~stats_display() = default;

    virtual void show_entry(std::string_view text) = 0;  // the entry box edt1
    virtual void show_count(std::string_view text) = 0;  // the count label lb_sta
    // The items the list gained at its end, in order: one for Add, every number of a
    // paste or of a restored list at once, so that a window lays its list out once per
    // change. The texts are the keypad's own (stats_keypad::items()), valid during the
    // call; a window that shows that list reads them there instead of copying them.
    virtual void append_items(std::span<const std::string> added) = 0;
    // The item at index is gone, every item after it one place up; called once the
    // keypad's list has already lost it.
    virtual void remove_item(std::size_t index) = 0;
    // The item came back at index; every item from index on moves one place down;
    // called once the keypad's list holds it (undo of a Delete).
    virtual void insert_item(std::size_t index, const std::string& text) = 0;
    // Every item is gone (CAD).
    virtual void clear_items() = 0;
};
