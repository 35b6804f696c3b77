// The seeded stream of soak events: draws that name the same stream on every
// standard library, and the mix of clicks, typed keys, keys with modifiers, pastes,
// menu items and history rows, weighted the way a user's keystrokes mix.

#include "soak/soak_events.h"

#include "keys/key_table.h"
#include "keys/stats_key_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

namespace soak {

namespace {

constexpr std::size_t kind_count = static_cast<std::size_t>(key_kind::data_list) + 1;

// Per mille of the clicks on each panel, by kind of key. A kind the panel lacks is
// simply never drawn. Clears are rare so that expressions, parentheses and the data
// list can grow long; panel switches are rare so that each panel gets long stretches.
constexpr std::array<unsigned, kind_count> calculator_mix = [] {
    std::array<unsigned, kind_count> w{};
    w[static_cast<std::size_t>(key_kind::digit)] = 300;
    w[static_cast<std::size_t>(key_kind::point)] = 30;
    w[static_cast<std::size_t>(key_kind::operator_key)] = 130;
    w[static_cast<std::size_t>(key_kind::parenthesis)] = 70;
    w[static_cast<std::size_t>(key_kind::equals)] = 60;
    w[static_cast<std::size_t>(key_kind::function)] = 110;
    w[static_cast<std::size_t>(key_kind::editing)] = 60;
    w[static_cast<std::size_t>(key_kind::clear)] = 20;
    w[static_cast<std::size_t>(key_kind::memory_change)] = 45;
    w[static_cast<std::size_t>(key_kind::memory_recall)] = 20;
    w[static_cast<std::size_t>(key_kind::inv)] = 30;
    w[static_cast<std::size_t>(key_kind::fe)] = 15;
    w[static_cast<std::size_t>(key_kind::angle)] = 15;
    w[static_cast<std::size_t>(key_kind::panel_switch)] = 8;
    return w;
}();

constexpr std::array<unsigned, kind_count> statistics_mix = [] {
    std::array<unsigned, kind_count> w{};
    w[static_cast<std::size_t>(key_kind::digit)] = 330;
    w[static_cast<std::size_t>(key_kind::point)] = 40;
    w[static_cast<std::size_t>(key_kind::editing)] = 60;
    w[static_cast<std::size_t>(key_kind::clear)] = 15;
    w[static_cast<std::size_t>(key_kind::clear_list)] = 5;
    w[static_cast<std::size_t>(key_kind::add)] = 150;
    w[static_cast<std::size_t>(key_kind::statistic)] = 100;
    w[static_cast<std::size_t>(key_kind::memory_change)] = 50;
    w[static_cast<std::size_t>(key_kind::memory_recall)] = 20;
    w[static_cast<std::size_t>(key_kind::panel_switch)] = 25;
    w[static_cast<std::size_t>(key_kind::data_list)] = 10;
    return w;
}();

// Typed characters and their weights: mostly what the calculator takes, some that
// only the notepad or nobody takes. Every other character of the tables' keyboards
// (the letters of the function and statistic keys, "!", "@", ...) comes on top with
// the weight below.
struct typed_weight {
    char typed;
    unsigned weight;
};
constexpr std::array typed_mix{
    typed_weight{'0', 5}, typed_weight{'1', 5}, typed_weight{'2', 5}, typed_weight{'3', 5},
    typed_weight{'4', 4}, typed_weight{'5', 4}, typed_weight{'6', 4}, typed_weight{'7', 4},
    typed_weight{'8', 4}, typed_weight{'9', 4}, typed_weight{'+', 5}, typed_weight{'-', 5},
    typed_weight{'*', 5}, typed_weight{'/', 5}, typed_weight{'(', 4}, typed_weight{')', 4},
    typed_weight{'.', 5}, typed_weight{'=', 4}, typed_weight{'\r', 5}, typed_weight{' ', 4},
    typed_weight{'\b', 6}, typed_weight{'a', 1}, typed_weight{'e', 1}, typed_weight{'%', 1},
    typed_weight{'^', 1},
};

constexpr unsigned table_character_weight = 1;

// Per mille of all events.
enum class event_choice : std::uint8_t {
    click_key,
    type_key,
    enter_note,
    leave_note,
    press_chord,
    paste_text,
    menu_item,
    history_click,
    restart_program,
    undo_or_redo,
};
// A restart is rare, as between two working sessions, but often enough that a soak
// restarts with every kind of state behind it.
constexpr std::array<unsigned, 10> event_mix{609, 200, 25, 25, 55, 30, 15, 10, 1, 30};

// Undo and redo, each by its keys or its menu item; as many redos as undos, so that a
// redo often follows an undo and the two are checked against each other.
constexpr std::array<std::string_view, 5> undo_redo_names{undo_chord, undo_item, redo_chord, redo_chord_2, redo_item};
constexpr std::array<unsigned, undo_redo_names.size()> undo_redo_mix{2, 1, 1, 1, 1};
constexpr std::size_t first_redo = 2;

constexpr std::array<std::string_view, 8> menu_names{"mn_his",  "mn_copoy", "mn_clear", "mn_keep_his",
                                                     "mn_note", "mn_paste", "mn_tape",  "mn_save"};
// Clearing the history, keeping none and hiding the notepad are rare, so that the tape
// has rows to write and the notepad is mostly there to take it.
constexpr std::array<unsigned, menu_names.size()> menu_mix{3, 3, 1, 1, 1, 3, 4, 1};

}  // namespace

std::uint64_t soak_random::below(std::uint64_t bound)
{
    // Reject the top partial block of the 64-bit range so that every value is equally likely.
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = top - (top % bound + 1) % bound;
    std::uint64_t draw = engine_();
    while (draw > limit) draw = engine_();
    return draw % bound;
}

std::size_t soak_random::weighted(std::span<const unsigned> weights)
{
    const std::uint64_t total = std::accumulate(weights.begin(), weights.end(), std::uint64_t{0});
    std::uint64_t draw = below(total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return weights.size() - 1;
}

std::span<const std::string_view> menu_items()
{
    return menu_names;
}

event_stream::event_stream(std::uint64_t seed)
    : random_(seed), chords_(pressable_chords()), calculator_keys_(weigh(true)), statistics_keys_(weigh(false))
{
    for (const typed_weight& row : typed_mix) {
        typed_.push_back(row.typed);
        typed_weights_.push_back(row.weight);
    }
    const auto offer = [this](std::string_view keyboard) {
        for (const char c : keyboard) {
            if (std::ranges::find(typed_, c) == typed_.end()) {
                typed_.push_back(c);
                typed_weights_.push_back(table_character_weight);
            }
        }
    };
    for (const key_row& key : calculator_keys()) {
        if (is_push_key(key)) offer(key.keyboard);
    }
    for (const key_row& key : calculator_keys()) {
        if (!is_push_key(key)) offer(key.keyboard);
    }
    for (const key_row& key : statistics_keys()) offer(key.keyboard);
}

// Splits each kind's share of the clicks evenly among the panel's keys of that kind.
event_stream::weighted_keys event_stream::weigh(bool calculator_in_front)
{
    const auto& mix = calculator_in_front ? calculator_mix : statistics_mix;
    const std::vector<std::string_view> names = clickable_controls(calculator_in_front);
    std::array<unsigned, kind_count> keys_of_kind{};
    for (const std::string_view name : names) ++keys_of_kind[static_cast<std::size_t>(kind_of_control(name))];

    // A common multiple of the counts keeps every weight a whole number.
    unsigned scale = 1;
    for (const unsigned count : keys_of_kind) {
        if (count != 0) scale = std::lcm(scale, count);
    }
    weighted_keys result;
    for (const std::string_view name : names) {
        const auto kind = static_cast<std::size_t>(kind_of_control(name));
        result.names.push_back(name);
        result.weights.push_back(mix[kind] * (scale / keys_of_kind[kind]));
    }
    return result;
}

// A redo follows an undo at once a third of the time, as a user steps back to look and
// forward again: the check that it shows everything as before the undo needs the pair.
soak_event event_stream::next(bool calculator_in_front)
{
    if (std::exchange(undo_last_, false) && random_.below(3) == 0) {
        return undo_or_redo(first_redo + random_.below(undo_redo_names.size() - first_redo));
    }
    switch (static_cast<event_choice>(random_.weighted(event_mix))) {
    case event_choice::click_key: {
        const weighted_keys& keys = calculator_in_front ? calculator_keys_ : statistics_keys_;
        return click(keys.names[random_.weighted(keys.weights)]);
    }
    case event_choice::type_key: return type(typed_[random_.weighted(typed_weights_)]);
    case event_choice::enter_note: return enter_notepad();
    case event_choice::leave_note: return leave_notepad();
    case event_choice::press_chord: return press(chords_[random_.below(chords_.size())]);
    case event_choice::paste_text: return paste(paste_text(random_));
    case event_choice::menu_item: {
        const std::string_view item = menu_names[random_.weighted(menu_mix)];
        return menu(item, static_cast<menu_opener>(random_.below(3)));
    }
    case event_choice::history_click: return history_row(static_cast<std::uint32_t>(random_.below(1U << 16U)));
    case event_choice::restart_program: return restart();
    case event_choice::undo_or_redo: return undo_or_redo(random_.weighted(undo_redo_mix));
    }
    return leave_notepad();
}

soak_event event_stream::undo_or_redo(std::size_t which)
{
    const std::string_view name = undo_redo_names.at(which);
    undo_last_ = which < first_redo;
    if (name == undo_item || name == redo_item) return menu(name, static_cast<menu_opener>(random_.below(3)));
    return press(name);
}

}  // namespace soak
