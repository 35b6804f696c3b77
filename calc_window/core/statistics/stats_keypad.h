#pragma once
// The statistics panel's state and keys, without any widget: an entry typed on its own
// keypad, a data list of texts, and the six statistics of the list.
//
// The panel keeps its own entry state (same codes as the calculator panel's), so that a
// number typed on one panel is never continued on the other.

#include "keypad/calc_keypad.h"
#include "statistics/exact_sums.h"
#include "statistics/statistics.h"
#include "statistics/stats_display.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class memory_register;

// The panel's entry and entry state, which a key may change beside the list: copied
// whole for undo (calculator.h), unlike the list.
struct stats_entry_state {
    std::string entry;
    entry_state input_state = entry_state::state_ready;
    bool new_entry = false;

    friend bool operator==(const stats_entry_state&, const stats_entry_state&) = default;
};

// The list's items with their sums, moved out whole by CAD and moved back by its undo:
// a hundred thousand items are neither copied nor added up again.
struct stats_list {
    std::vector<std::string> items;
    exact_sums sums;
};

// Shown in the entry box when a statistic needs more items than the list holds.
inline constexpr std::string_view stats_prompt = "输入要计算的数据";

// The notice when Add meets an entry the list cannot hold: a number with a digit beyond
// item_digit_bound (exact_item.h), such as the square of a tiny item shown by x̄², or a
// result whose exponent the digit keys went on typing.
[[nodiscard]] std::string beyond_bound_notice();

class stats_keypad {
public:
    explicit stats_keypad(stats_display& display);

    void digit_key(int digit);
    void point_key();
    void backspace_key();
    void negate_key();
    void c_key();    // clears the entry; the list and its count stay
    // Empties the list and hands back what it held, for undo to keep.
    stats_list cad_key();
    // Adds the entry to the list and returns true; returns false and changes nothing
    // for a number beyond the list's bound, which only a statistic's result, perhaps
    // continued by digits, can be.
    bool add_key();
    void statistic_key(statistic kind);
    // Removes one item of the list (Delete on the selected item) and hands it back;
    // the count follows. Nothing for an index beyond the list.
    std::optional<std::string> remove_item(std::size_t index);
    // Adds a number text to the list as if typed and added; false as for add_key.
    bool add_text(std::string_view number);
    // Adds number texts to the list as if each were typed and added, and shows the
    // result once: the display hears of every new item in one call, and the entry and
    // count change once. A paste of 100,000 numbers and a list restored at start-up
    // come this way; their cost grows with the count, not with its square. Nothing
    // happens for no numbers. The caller has left out texts beyond the list's bound.
    void add_texts(std::span<const std::string> numbers);

    // Typing went on elsewhere (on the calculator panel): the next digit starts a new
    // entry here instead of continuing the old one.
    void end_typing();

    // Memory keys on the trimmed entry text; MR formats with the calculator's F-E form.
    // MS, M+ and M- return whether they acted (not on a plain "0") and throw
    // cad_cal::conversion_error for an entry that is no number.
    void mc_key(memory_register& memory);
    bool ms_key(memory_register& memory);
    bool m_plus_key(memory_register& memory);
    bool m_minus_key(memory_register& memory);
    void mr_key(const memory_register& memory, bool fe_mode);

    // Undo and redo (stats_keypad_undo.cpp). Each reports to the display as the key it
    // takes back or does again would: the list grows by append_items, shrinks by
    // remove_item or clear_items, and a deleted item comes back by insert_item.
    [[nodiscard]] stats_entry_state entry_now() const { return {entry_, input_state_, stat_new_entry_}; }
    [[nodiscard]] bool entry_stands_as(const stats_entry_state& state) const noexcept
    {
        return entry_ == state.entry && input_state_ == state.input_state && stat_new_entry_ == state.new_entry;
    }
    // The entry as it stood, shown with the count.
    void put_back_entry(const stats_entry_state& earlier);
    // The item Delete took, back at its place.
    void insert_item(std::size_t index, std::string item);
    // What CAD took, back into the emptied list.
    void put_back_list(stats_list list);
    // The list emptied again, as CAD empties it, and what it held.
    stats_list take_list();
    // The last count items out of the list, in order. sums_without, if given, holds the
    // sums without those items and is swapped in (it then holds the sums with them):
    // a paste of 10^5 numbers goes back without taking each out of the sums.
    std::vector<std::string> take_last(std::size_t count, exact_sums* sums_without);
    // Items back at the list's end; sums_with as for take_last, swapped back.
    void put_back_last(std::vector<std::string> items, exact_sums* sums_with);
    [[nodiscard]] const exact_sums& sums() const noexcept { return sums_; }

    [[nodiscard]] const std::string& entry() const noexcept { return entry_; }
    [[nodiscard]] const std::vector<std::string>& items() const noexcept { return items_; }
    [[nodiscard]] entry_state input_state() const noexcept { return input_state_; }
    [[nodiscard]] bool new_entry() const noexcept { return stat_new_entry_; }

private:
    void set_entry(std::string text);
    void show_count(std::size_t count);
    [[nodiscard]] std::string operand() const;

    stats_display& display_;
    std::string entry_ = "0";
    std::vector<std::string> items_;
    // The sums of items_, kept with it on every change, so that a statistic key costs
    // the same for ten items as for a hundred thousand.
    exact_sums sums_;
    entry_state input_state_ = entry_state::state_ready;
    bool stat_new_entry_ = false;
};
