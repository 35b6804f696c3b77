#include "soak_events.h"

#include "key_table.h"
#include "stats_key_table.h"

#include <array>
#include <limits>
#include <numeric>

namespace soak {

namespace {

// The controls of the calculator panel that are not keys of its table.
constexpr std::array<std::string_view, 3> angle_switches{"rb_degree", "rb_radian", "rb_gradient"};
constexpr std::string_view fe_switch = "bt_f_e";
// The statistics panel's control that is not a key of its table.
constexpr std::string_view data_list = "lst1";

key_kind kind_of(key_action action)
{
    using enum key_action;
    switch (action) {
    case bt_0Click:
    case bt_tj_numberClick: return key_kind::digit;
    case bt_dotClick:
    case bt_dot_tjClick: return key_kind::point;
    case bt_plusClick: return key_kind::operator_key;
    case bt_left_calClick:
    case bt_right_calClick: return key_kind::parenthesis;
    case bt_eqClick: return key_kind::equals;
    case bt_lnClick:
    case bt_logClick:
    case bt_n_plusClick:
    case bt_sqrClick:
    case bt_sqr_3Click:
    case bt_sqrt_3Click:
    case bt_sqrtClick:
    case bt_10_xClick:
    case bt_div_xClick: return key_kind::function;
    case bt_backspaceClick:
    case bt_ceClick:
    case bt_negtiveClick:
    case bt_expClick:
    case btnBackClick:
    case btnEqualClick: return key_kind::editing;
    case bt_cClick:
    case btn3Click: return key_kind::clear;
    case btn2Click: return key_kind::clear_list;
    case bt_tj_addClick: return key_kind::add;
    case btnSubClick:
    case btn5Click:
    case btnMulClick:
    case btn6Click:
    case btnDivideClick:
    case btn7Click: return key_kind::statistic;
    case bt_mcClick:
    case bt_msClick:
    case bt_m_incClick:
    case bt_m_decClick:
    case bt_mc_staClick:
    case bt_ms_staClick:
    case bt_m_plus_staClick:
    case bt_m_minus_staClick: return key_kind::memory_change;
    case bt_mrClick:
    case bt_mr_staClick: return key_kind::memory_recall;
    case bt_invClick: return key_kind::inv;
    case bt_tjClick:
    case bt_tj_calClick: return key_kind::panel_switch;
    case bt_f_eClick: return key_kind::fe;
    case rb_degreeClick: return key_kind::angle;
    case none: return key_kind::disabled;
    }
    return key_kind::disabled;
}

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
    w[static_cast<std::size_t>(key_kind::disabled)] = 2;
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
// only the notepad or nobody takes.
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

// Per mille of all events.
enum class event_choice : std::uint8_t { click_key, type_key, enter_note, leave_note };
constexpr std::array<unsigned, 4> event_mix{720, 220, 30, 30};

}  // namespace

soak_event click(std::string_view control)
{
    return {event_kind::click, control, '\0'};
}

soak_event type(char typed)
{
    return {event_kind::type, {}, typed};
}

soak_event enter_notepad()
{
    return {event_kind::enter_notepad, "m_note", '\0'};
}

soak_event leave_notepad()
{
    return {event_kind::leave_notepad, "window", '\0'};
}

std::string describe(const soak_event& event)
{
    switch (event.kind) {
    case event_kind::click:
    case event_kind::enter_notepad:
    case event_kind::leave_notepad: return "click " + std::string(event.control);
    case event_kind::type:
        if (event.typed == '\r') return "type Return";
        if (event.typed == '\b') return "type Backspace";
        if (event.typed == ' ') return "type Space";
        return std::string("type '") + event.typed + "'";
    }
    return {};
}

std::string describe(std::span<const soak_event> events)
{
    std::string text;
    for (const soak_event& event : events) {
        if (!text.empty()) text += "; ";
        text += describe(event);
    }
    return text;
}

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

key_kind kind_of_control(std::string_view name)
{
    if (const key_def* key = find_key(name); key != nullptr) return kind_of(key->key.action);
    if (const stats_key_def* key = find_stats_key(name); key != nullptr) return kind_of(key->key.action);
    for (const std::string_view angle : angle_switches) {
        if (name == angle) return key_kind::angle;
    }
    if (name == fe_switch) return key_kind::fe;
    if (name == data_list) return key_kind::data_list;
    return key_kind::disabled;
}

bool typed_key_kind(char typed, bool calculator_in_front, key_kind& kind)
{
    if (calculator_in_front) {
        const key_def* key = find_key_for_character(typed);
        if (key == nullptr) return false;
        kind = kind_of(key->key.action);
        return true;
    }
    const stats_key_def* key = find_stats_key_for_character(typed);
    if (key == nullptr) return false;
    kind = kind_of(key->key.action);
    return true;
}

std::vector<std::string_view> clickable_controls(bool calculator_in_front)
{
    std::vector<std::string_view> names;
    if (calculator_in_front) {
        for (const key_def& key : calculator_keys()) names.push_back(key.name);
        names.insert(names.end(), angle_switches.begin(), angle_switches.end());
        names.push_back(fe_switch);
    } else {
        for (const stats_key_def& key : statistics_keys()) names.push_back(key.name);
        names.push_back(data_list);
    }
    return names;
}

event_stream::event_stream(std::uint64_t seed)
    : random_(seed), calculator_keys_(weigh(true)), statistics_keys_(weigh(false))
{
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

soak_event event_stream::next(bool calculator_in_front)
{
    switch (static_cast<event_choice>(random_.weighted(event_mix))) {
    case event_choice::click_key: {
        const weighted_keys& keys = calculator_in_front ? calculator_keys_ : statistics_keys_;
        return click(keys.names[random_.weighted(keys.weights)]);
    }
    case event_choice::type_key: {
        std::array<unsigned, typed_mix.size()> weights{};
        for (std::size_t i = 0; i < typed_mix.size(); ++i) weights[i] = typed_mix[i].weight;
        return type(typed_mix[random_.weighted(weights)].typed);
    }
    case event_choice::enter_note: return enter_notepad();
    case event_choice::leave_note: return leave_notepad();
    }
    return leave_notepad();
}

}  // namespace soak
