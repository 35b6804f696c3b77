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

#include <span>
#include <string>
#include <string_view>
#include <vector>

class memory_register;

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
    void cad_key();  // empties the list
    // Adds the entry to the list and returns true; returns false and changes nothing
    // for a number beyond the list's bound, which only a statistic's result, perhaps
    // continued by digits, can be.
    bool add_key();
    void statistic_key(statistic kind);
    // Removes one item of the list (Delete on the selected item); the count follows.
    void remove_item(std::size_t index);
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
