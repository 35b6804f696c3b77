#pragma once
// The events of the random-key soak and the seeded stream that produces them.
//
//   seed -> soak_random (mt19937_64 and our own draws, so every standard library
//           yields the same stream) -> event_stream::next(panel in front)
//        -> soak_event: a click on a named control, a typed character, or a focus move
//           into or out of the notepad
//
// The keys offered are the visible keys of the panel in front, read from the two key
// tables, so a key added to a table is soaked without touching this file. The mix is
// weighted by kind of key (digits most, panel switches least) the way a user's
// keystrokes mix.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soak {

enum class event_kind : std::uint8_t {
    click,          // a left click on the control named by `control`
    type,           // the character `typed` as a real key event to the focused widget
    enter_notepad,  // a click into the notepad
    leave_notepad,  // a click on the window itself, outside every control
};

struct soak_event {
    event_kind kind = event_kind::click;
    // Control names point into the key tables or at literals: the events of a
    // million-event run stay small.
    std::string_view control;
    char typed = '\0';  // '\r' Return, '\b' Backspace

    friend bool operator==(const soak_event&, const soak_event&) = default;
};

// Shorthands that read like the printed form.
[[nodiscard]] soak_event click(std::string_view control);
[[nodiscard]] soak_event type(char typed);
[[nodiscard]] soak_event enter_notepad();
[[nodiscard]] soak_event leave_notepad();

// "click bt_7", "type '+'", "type Return", "click m_note", "click window".
[[nodiscard]] std::string describe(const soak_event& event);
// The events joined by "; ".
[[nodiscard]] std::string describe(std::span<const soak_event> events);

// Draws from a 64-bit Mersenne Twister (fully specified by the standard) with
// rejection sampling of our own: std::uniform_int_distribution differs between
// standard libraries, and a seed must name the same stream everywhere.
class soak_random {
public:
    explicit soak_random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, bound); bound must be positive.
    [[nodiscard]] std::uint64_t below(std::uint64_t bound);

    // An index into weights, each chosen with probability weight / sum.
    [[nodiscard]] std::size_t weighted(std::span<const unsigned> weights);

private:
    std::mt19937_64 engine_;
};

// What a key does, for the weights of the mix and for the invariants (only memory
// keys may change the register; an Add adds one item).
enum class key_kind : std::uint8_t {
    digit,
    point,
    operator_key,
    parenthesis,
    equals,
    function,
    editing,  // backspace, CE, sign, Exp
    clear,       // C on either panel (the statistics C keeps the list)
    clear_list,  // CAD: empties the data list
    memory_change,  // MC, MS, M+, M-
    memory_recall,  // MR
    inv,
    fe,
    angle,
    panel_switch,
    disabled,
    add,
    statistic,
    data_list,  // a click on the data list: it takes the focus, the keys still reach the panel
};

// The kind of the control with this objectName on either panel; `disabled` for a
// name that is no key.
[[nodiscard]] key_kind kind_of_control(std::string_view name);
// The kind of the key a typed character acts as on the panel in front, if any.
[[nodiscard]] bool typed_key_kind(char typed, bool calculator_in_front, key_kind& kind);

// The controls a click may hit on each panel: every key of its table, on the
// calculator panel also the angle switches and the F-E switch, on the statistics
// panel also the data list.
[[nodiscard]] std::vector<std::string_view> clickable_controls(bool calculator_in_front);

// The seeded stream of events.
class event_stream {
public:
    explicit event_stream(std::uint64_t seed);

    // The next event, for the panel that is in front now.
    [[nodiscard]] soak_event next(bool calculator_in_front);

private:
    struct weighted_keys {
        std::vector<std::string_view> names;
        std::vector<unsigned> weights;
    };
    [[nodiscard]] static weighted_keys weigh(bool calculator_in_front);

    soak_random random_;
    weighted_keys calculator_keys_;
    weighted_keys statistics_keys_;
};

}  // namespace soak
