// Undo and redo on the statistics panel: the entry copied whole, the list moved. Each
// change reaches the display by the calls the keys themselves make, so that the data
// list and the kept list follow undo as they follow Add, a paste, Delete and CAD.

#include "statistics/stats_keypad.h"

#include <iterator>
#include <utility>

void stats_keypad::put_back_entry(const stats_entry_state& earlier)
{
    input_state_ = earlier.input_state;
    stat_new_entry_ = earlier.new_entry;
    set_entry(earlier.entry);
    show_count(items_.size());
}

void stats_keypad::insert_item(std::size_t index, std::string item)
{
    if (index > items_.size()) index = items_.size();
    sums_.add(item);
    const auto place = items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    display_.insert_item(index, *place);
    show_count(items_.size());
}

void stats_keypad::put_back_list(stats_list list)
{
    // Into the list CAD emptied; an item added since would have been taken back first.
    const std::size_t first = items_.size();
    if (first == 0) {
        items_ = std::move(list.items);
        sums_ = std::move(list.sums);
    } else {
        for (const std::string& item : list.items) sums_.add(item);
        items_.insert(items_.end(), std::make_move_iterator(list.items.begin()),
                      std::make_move_iterator(list.items.end()));
    }
    if (items_.size() > first) display_.append_items(std::span(items_).subspan(first));
    show_count(items_.size());
}

stats_list stats_keypad::take_list()
{
    stats_list list{std::exchange(items_, {}), std::exchange(sums_, {})};
    display_.clear_items();
    show_count(0);
    return list;
}

std::vector<std::string> stats_keypad::take_last(std::size_t count, exact_sums* sums_without)
{
    if (count > items_.size()) count = items_.size();
    const std::size_t kept = items_.size() - count;
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(kept);
    std::vector<std::string> taken(std::make_move_iterator(first), std::make_move_iterator(items_.end()));
    items_.erase(first, items_.end());
    if (sums_without != nullptr) {
        std::swap(sums_, *sums_without);
    } else {
        for (const std::string& item : taken) sums_.remove(item);
    }
    // The display hears of the shrinking item by item, the last first, unless fewer
    // items stay than go: then the list is emptied and the rest shown again, so that
    // neither way costs more calls than the larger part of the list.
    if (kept < count) {
        display_.clear_items();
        if (kept > 0) display_.append_items(std::span(items_));
    } else {
        for (std::size_t index = kept + count; index-- > kept;) display_.remove_item(index);
    }
    show_count(items_.size());
    return taken;
}

void stats_keypad::put_back_last(std::vector<std::string> items, exact_sums* sums_with)
{
    const std::size_t first = items_.size();
    if (sums_with != nullptr) {
        std::swap(sums_, *sums_with);
    } else {
        for (const std::string& item : items) sums_.add(item);
    }
    if (first == 0) {
        items_ = std::move(items);
    } else {
        items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    }
    if (items_.size() > first) display_.append_items(std::span(items_).subspan(first));
    show_count(items_.size());
}
