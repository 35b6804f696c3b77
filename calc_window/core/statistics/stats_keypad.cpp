#include "statistics/stats_keypad.h"

#include "formatting/number_format.h"
#include "memory/memory_register.h"
#include "statistics/exact_item.h"
#include "text_util.h"

std::string beyond_bound_notice()
{
    const std::string bound = std::to_string(item_digit_bound);
    return "无法添加：各位数字须在 1E-" + bound + " 至 1E" + bound + " 之间";
}

stats_keypad::stats_keypad(stats_display& display) : display_(display) {}

void stats_keypad::set_entry(std::string text)
{
    entry_ = std::move(text);
    display_.show_entry(entry_);
}

void stats_keypad::show_count(std::size_t count)
{
    display_.show_count("计数=" + std::to_string(count));
}

void stats_keypad::digit_key(int digit)
{
    if (entry_ == stats_prompt) return;
    std::string text = input_state_ == entry_state::state_typing ? entry_ : "0";
    const char d = static_cast<char>('0' + digit);
    if (stat_new_entry_) {
        text.assign(1, d);
        stat_new_entry_ = false;
    } else if (text == "0") {
        text.assign(1, d);
    } else {
        text.push_back(d);
    }
    input_state_ = entry_state::state_typing;
    set_entry(std::move(text));
}

void stats_keypad::end_typing()
{
    if (input_state_ == entry_state::state_typing) input_state_ = entry_state::state_ready;
}

void stats_keypad::point_key()
{
    // The point always leaves the panel typing, so that a point typed in another state
    // is not lost at the next digit.
    input_state_ = entry_state::state_typing;
    if (stat_new_entry_) {
        stat_new_entry_ = false;
        set_entry("0.");
    } else if (entry_.find('.') == std::string::npos) {
        set_entry(entry_ + ".");
    }
}

void stats_keypad::backspace_key()
{
    if (input_state_ != entry_state::state_typing) return;
    std::string text = entry_;
    // Never half of a multi-byte character (the prompt is Chinese).
    cad_cal::remove_last_utf8_character(text);
    // A fresh string rather than assigning "0" over the shortened one, which g++ 12
    // at -O3 misreads as an overlapping copy (a false -Wrestrict).
    set_entry(text.empty() || text == "-" ? std::string("0") : std::move(text));
}

void stats_keypad::negate_key()
{
    if (entry_ == "0") return;
    set_entry(!entry_.empty() && entry_.front() == '-' ? entry_.substr(1) : "-" + entry_);
}

void stats_keypad::c_key()
{
    set_entry("0");
    // The count label always tells how many items the list holds.
    show_count(items_.size());
}

stats_list stats_keypad::cad_key()
{
    set_entry("0");
    return take_list();
}

bool stats_keypad::add_key()
{
    if (is_beyond_item_bound(entry_)) return false;
    stat_new_entry_ = true;
    sums_.add(entry_);
    items_.push_back(entry_);
    display_.append_items(std::span(items_).last(1));
    set_entry("0");
    show_count(items_.size());
    return true;
}

std::optional<std::string> stats_keypad::remove_item(std::size_t index)
{
    if (index >= items_.size()) return std::nullopt;
    const auto place = items_.begin() + static_cast<std::ptrdiff_t>(index);
    std::string item = std::move(*place);
    sums_.remove(item);
    items_.erase(place);
    display_.remove_item(index);
    show_count(items_.size());
    return item;
}

bool stats_keypad::add_text(std::string_view number)
{
    input_state_ = entry_state::state_typing;
    stat_new_entry_ = false;
    set_entry(std::string(number));
    return add_key();
}

void stats_keypad::add_texts(std::span<const std::string> numbers)
{
    if (numbers.empty()) return;
    const std::size_t first = items_.size();
    // One growth of the list; the sums take each item as Add would.
    items_.insert(items_.end(), numbers.begin(), numbers.end());
    for (const std::string& number : numbers) sums_.add(number);
    display_.append_items(std::span(items_).subspan(first));
    // Where the last add_text would leave the panel: the item added, a new entry begun.
    input_state_ = entry_state::state_typing;
    stat_new_entry_ = true;
    set_entry("0");
    show_count(items_.size());
}

void stats_keypad::statistic_key(statistic kind)
{
    const std::optional<rounded_statistic> value = compute_statistic(kind, sums_);
    set_entry(value ? statistic_text(*value) : std::string(stats_prompt));
}

// The entry without blanks and control characters around it.
std::string stats_keypad::operand() const
{
    const auto is_space = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = entry_.size();
    while (first < last && is_space(entry_[first])) ++first;
    while (last > first && is_space(entry_[last - 1])) --last;
    return entry_.substr(first, last - first);
}

void stats_keypad::mc_key(memory_register& memory)
{
    memory.clear();
    input_state_ = entry_state::state_ready;
}

bool stats_keypad::ms_key(memory_register& memory)
{
    const bool acted = memory.store(operand());
    if (acted) input_state_ = entry_state::state_ready;
    return acted;
}

bool stats_keypad::m_plus_key(memory_register& memory)
{
    const bool acted = memory.add(operand());
    if (acted) input_state_ = entry_state::state_ready;
    return acted;
}

bool stats_keypad::m_minus_key(memory_register& memory)
{
    const bool acted = memory.subtract(operand());
    if (acted) input_state_ = entry_state::state_ready;
    return acted;
}

void stats_keypad::mr_key(const memory_register& memory, bool fe_mode)
{
    if (!memory.marked()) return;
    set_entry(format_number(memory.value(), fe_mode));
    input_state_ = entry_state::state_ready;
}
