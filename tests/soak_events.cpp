/*
 * Generates the reproducible random event stream for the soak. A seed feeds soak_random, whose
 * below and weighted draws let event_stream::next pick an event kind from event_mix. It then picks
 * a key, character, chord, pasted text, menu item or history row. Clickable keys come from the two
 * key tables through clickable_controls, and the constructor has weigh turn each panel's per-kind
 * mix into per-key weights, next to the typed characters and chords. The panel flag passed to next
 * changes the draws, so a seed reproduces a run only when the same panel states are passed in.
 * describe renders events as text, and kind_of_control, typed_key_kind and chord_key_kind classify
 * what an event hits.
 */
#include "soak_events.h"

#include "key_table.h"
#include "paste_plan.h"
#include "stats_key_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

namespace soak {

namespace {

// The controls of the calculator panel that are not keys of its table.
constexpr std::array<std::string_view, 3> angle_switches{"rb_degree", "rb_radian", "rb_gradient"};
// The F-E switch is offered as a clickable control after the angle switches, and kind_of_control
// classifies it as key_kind::fe.
constexpr std::string_view fe_switch = "bt_f_e";
// The statistics panel's control that is not a key of its table.
constexpr std::string_view data_list = "lst1";

// Maps each action of either table to the kind that selects its weight. Several actions share a
// kind, so weigh splits that kind's weight among all of them. A value matching no case falls to
// the return after the switch and counts as disabled.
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

// There is one slot per key_kind, because data_list is the last enumerator. The mix arrays and the
// per-kind counts in weigh are indexed by the kind's value.
constexpr std::size_t kind_count = static_cast<std::size_t>(key_kind::data_list) + 1;

// Per mille of the clicks on each panel, by kind of key. A kind the panel lacks is
// simply never drawn. Clears are rare so that expressions, parentheses and the data
// list can grow long; panel switches are rare so that each panel gets long stretches.
constexpr std::array<unsigned, kind_count> calculator_mix = [] {
    std::array<unsigned, kind_count> w{};
    // Kinds not set here stay 0, and weigh multiplies by that, so controls of such kinds are never
    // clicked. weighted divides by the sum, so entries act as shares of whatever total they reach.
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

// Operators, parentheses, equals, functions, inv, F-E and angle are left at 0 here, so no
// statistics control of those kinds is ever clicked.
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
    // The weight is relative to the other rows and to the weight of 1 that each added table
    // character gets. Backspace, at 6, is the most frequent.
    unsigned weight;
};
// This order becomes the order of typed_ and typed_weights_, ahead of the characters the
// constructor appends from the tables.
constexpr std::array typed_mix{
    typed_weight{'0', 5}, typed_weight{'1', 5}, typed_weight{'2', 5}, typed_weight{'3', 5},
    typed_weight{'4', 4}, typed_weight{'5', 4}, typed_weight{'6', 4}, typed_weight{'7', 4},
    typed_weight{'8', 4}, typed_weight{'9', 4}, typed_weight{'+', 5}, typed_weight{'-', 5},
    typed_weight{'*', 5}, typed_weight{'/', 5}, typed_weight{'(', 4}, typed_weight{')', 4},
    typed_weight{'.', 5}, typed_weight{'=', 4}, typed_weight{'\r', 5}, typed_weight{' ', 4},
    typed_weight{'\b', 6}, typed_weight{'a', 1}, typed_weight{'e', 1}, typed_weight{'%', 1},
    typed_weight{'^', 1},
};

// This is the weight of each table keyboard character not already in typed_mix, as appended by the
// event_stream constructor.
constexpr unsigned table_character_weight = 1;

// Per mille of all events.
enum class event_choice : std::uint8_t {
    // The enumerators follow the order of event_mix's entries, because next casts the index drawn
    // by weighted straight to this enum.
    click_key,
    type_key,
    enter_note,
    leave_note,
    press_chord,
    paste_text,
    menu_item,
    history_click,
};
// The shares sum to 1000. For example, a draw of 850 passes click_key (640) and type_key (200),
// leaving 10, which falls within enter_note's 25.
constexpr std::array<unsigned, 8> event_mix{640, 200, 25, 25, 55, 30, 15, 10};

constexpr std::array<std::string_view, 7> menu_names{"mn_his",   "mn_copoy", "mn_clear", "mn_note",
                                                     "mn_paste", "mn_tape",  "mn_save"};
// Clearing the history and hiding the notepad are rare, so that the tape has rows to
// write and the notepad is mostly there to take it.
constexpr std::array<unsigned, menu_names.size()> menu_mix{3, 3, 1, 1, 3, 4, 1};

// ---- The grammar of pasted texts.

std::string digits(soak_random& random, std::uint64_t longest)
{
    // The text has 1 to longest independently drawn digits, so leading zeros such as "007" occur.
    std::string text;
    const std::uint64_t count = 1 + random.below(longest);
    for (std::uint64_t i = 0; i < count; ++i) text += static_cast<char>('0' + random.below(10));
    return text;
}

// A number in one of the forms people copy, a few of them malformed.
std::string number_text(soak_random& random)
{
    // There are ten equally likely draws. Plain integers take two of them; the rest give a
    // decimal, a leading or trailing point, an exponent form, a negative, an overlong run, a
    // malformed literal, or 0.
    switch (random.below(10)) {
    case 0:
    case 1: return digits(random, 6);
    case 2: return digits(random, 4) + "." + digits(random, 4);
    case 3: return "." + digits(random, 3);
    case 4: return digits(random, 3) + ".";
    case 5: {
        std::string text = digits(random, 2);
        if (random.below(2) == 0) text += "." + digits(random, 3);
        text += random.below(2) == 0 ? "e" : "E";
        // A draw of 0 leaves the exponent unsigned, 1 adds a plus sign and 2 a minus sign.
        if (const std::uint64_t sign = random.below(3); sign != 0) text += sign == 1 ? "+" : "-";
        return text + digits(random, 3);
    }
    case 6: return "-" + digits(random, 3) + (random.below(2) == 0 ? "" : "." + digits(random, 2));
    // Up to 25 digits, more than the 20 a 64-bit unsigned integer can hold.
    case 7: return digits(random, 25);
    case 8: {
        constexpr std::array<std::string_view, 6> malformed{"1.2.3", "1e", ".", "7e12345", "3..5", "-"};
        return std::string(malformed[random.below(malformed.size())]);
    }
    default: return "0";
    }
}

std::string blank(soak_random& random)
{
    // Five draws in eight return nothing, so numbers and operators mostly touch without blanks.
    switch (random.below(8)) {
    case 0: return " ";
    case 1: return "  ";
    case 2: return "\t";
    default: return {};
    }
}

std::string arithmetic_text(soak_random& random, int depth)
{
    // The last three are multi-byte UTF-8 signs. They are the only non-ASCII bytes any generated
    // text contains, which with_junk relies on.
    constexpr std::array<std::string_view, 8> operators{"+", "-", "*", "/", "^", "×", "÷", "−"};
    std::string text;
    const std::uint64_t terms = 1 + random.below(4);
    for (std::uint64_t i = 0; i < terms; ++i) {
        if (i != 0) text += blank(random) + std::string(operators[random.below(operators.size())]) + blank(random);
        // One term in five becomes a parenthesised subexpression while depth is below 3, so
        // nesting stops at three levels of parentheses.
        if (depth < 3 && random.below(5) == 0) {
            text += "(" + blank(random) + arithmetic_text(random, depth + 1) + blank(random) + ")";
        } else {
            text += number_text(random);
        }
    }
    return text;
}

// A letter, a sign or a word the keypad has no key for, somewhere in a text.
std::string with_junk(soak_random& random, std::string text)
{
    constexpr std::array<std::string_view, 9> junk{"x", "abc", "#", "$", "pi", "sin", "%", "_", "?"};
    // at ranges from 0 to size, so junk can land before the first byte or after the last one.
    const std::size_t at = static_cast<std::size_t>(random.below(text.size() + 1));
    // Not inside a multi-byte sign: those are the only bytes beyond ASCII.
    std::size_t place = at;
    while (place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0U) == 0x80U) ++place;
    // After the loop, place is at a byte that is not a UTF-8 continuation byte (top bits 10), or
    // at the end.
    text.insert(place, junk[random.below(junk.size())]);
    return text;
}

// Numbers one a line, or separated by commas, semicolons, tabs or blanks, now and
// then something that is no number among them.
std::string column_text(soak_random& random, std::uint64_t most)
{
    // A plain line feed appears twice, so it is picked one time in three.
    constexpr std::array<std::string_view, 6> separators{"\n", "\r\n", "\n", ", ", ";", "\t"};
    // The separator is drawn once per text, so one column never mixes separators.
    const std::string_view separator = separators[random.below(separators.size())];
    std::string text;
    const std::uint64_t count = 2 + random.below(most);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (i != 0) text += separator;
        // One entry in twelve is the word n/a instead of a padded number.
        text += random.below(12) == 0 ? std::string("n/a") : blank(random) + number_text(random) + blank(random);
    }
    // One text in three ends with an extra line break.
    if (random.below(3) == 0) text += "\n";
    return text;
}

// Beyond the calculator panel's limit: a long sum, or a long column.
std::string long_text(soak_random& random)
{
    // Half the time this builds a sum joined by plus signs, otherwise a column of numbers of up to
    // five digits. Both loops stop only once the text is longer than
    // calculator_paste_max_characters.
    if (random.below(2) == 0) {
        std::string text = number_text(random);
        while (text.size() <= calculator_paste_max_characters) text += "+" + number_text(random);
        return text;
    }
    std::string text;
    while (text.size() <= calculator_paste_max_characters) text += digits(random, 5) + "\n";
    return text;
}

// What a careless copy picks up: operators without operands, stray parentheses.
std::string fragment_text(soak_random& random)
{
    constexpr std::array<std::string_view, 10> fragments{"+",  "2+", "*3", "()", "((1)", "1)",
                                                         "=",  "2 3", "2(3)", "2=3"};
    return std::string(fragments[random.below(fragments.size())]);
}

}  // namespace

std::string paste_text(soak_random& random)
{
    // These are shares out of 100 for the cases below, in order: padded number 28, arithmetic 32,
    // with junk 10, column 15, overlong 6, blanks or empty 4, fragment 5.
    constexpr std::array<unsigned, 7> forms{28, 32, 10, 15, 6, 4, 5};
    switch (random.weighted(forms)) {
    case 0: return blank(random) + number_text(random) + blank(random);
    // One arithmetic text in three gets a trailing equals sign, possibly after a blank.
    case 1: return arithmetic_text(random, 0) + (random.below(3) == 0 ? blank(random) + "=" : std::string());
    case 2: return with_junk(random, random.below(2) == 0 ? number_text(random) : arithmetic_text(random, 0));
    case 3: return column_text(random, 12);
    case 4: return long_text(random);
    case 5: return std::string(random.below(2) == 0 ? "   " : "");
    default: return fragment_text(random);
    }
}

// Designated initializers leave every other field at its default. control only views the caller's
// string, so that string must outlive the event.
soak_event click(std::string_view control)
{
    return {.kind = event_kind::click, .control = control};
}

soak_event type(char typed)
{
    return {.kind = event_kind::type, .typed = typed};
}

// A focus move carries a literal control name, which describe prints as a click.
soak_event enter_notepad()
{
    return {.kind = event_kind::enter_notepad, .control = "m_note"};
}

soak_event leave_notepad()
{
    return {.kind = event_kind::leave_notepad, .control = "window"};
}

soak_event press(std::string_view chord)
{
    return {.kind = event_kind::press, .control = chord};
}

soak_event paste(std::string text)
{
    return {.kind = event_kind::paste, .text = std::move(text)};
}

soak_event menu(std::string_view item, menu_opener opener)
{
    return {.kind = event_kind::menu, .control = item, .opener = opener};
}

soak_event history_row(std::uint32_t row)
{
    // next passes any value below 65536, with no reference to how many rows the history holds.
    return {.kind = event_kind::history_row, .control = "sg_his", .row = row};
}

namespace {

// The text between quotes, with line breaks, tabs and quotes visible.
std::string quoted_text(std::string_view text)
{
    // Escapes line feed, carriage return, tab, quote and backslash, so a described paste stays on
    // one line.
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string_view opener_text(menu_opener opener)
{
    switch (opener) {
    // Opening by the menu key adds no suffix, so the plain form reads "menu mn_his".
    case menu_opener::menu_key: return "";
    case menu_opener::shift_f10: return " (Shift+F10)";
    case menu_opener::right_click: return " (right click)";
    }
    return "";
}

}  // namespace

// Focus moves print as clicks on their literal control names. Return, Backspace and Space are
// spelled out so they stay visible in the text.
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
    case event_kind::press: return "press " + std::string(event.control);
    case event_kind::paste: return "paste " + quoted_text(event.text);
    case event_kind::menu: return "menu " + std::string(event.control) + std::string(opener_text(event.opener));
    case event_kind::history_row: return "click sg_his row " + std::to_string(event.row);
    }
    return {};
}

// The separator goes only between events, so an empty span gives an empty string and a single
// event gives its own description.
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
    // limit is the largest draw for which 0..limit holds a whole number of bound-sized blocks. For
    // bound 10, top % 10 is 5, so limit is top - 6 and limit + 1 is a multiple of 10. For 8, (7 +
    // 1) % 8 is 0, so nothing is rejected.
    const std::uint64_t limit = top - (top % bound + 1) % bound;
    std::uint64_t draw = engine_();
    while (draw > limit) draw = engine_();
    return draw % bound;
}

std::size_t soak_random::weighted(std::span<const unsigned> weights)
{
    // The sum is taken in 64 bits, so many unsigned weights cannot wrap the total.
    const std::uint64_t total = std::accumulate(weights.begin(), weights.end(), std::uint64_t{0});
    std::uint64_t draw = below(total);
    // Subtracting each weight until the draw falls below one picks index i with probability
    // weights[i] / total. A zero weight is never picked, since no draw is below 0.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return weights.size() - 1;
}

key_kind kind_of_control(std::string_view name)
{
    // The calculator table is searched first, so a name in both tables takes the calculator key's
    // kind.
    if (const key_row* key = find_key(name); key != nullptr) return kind_of(key->key.action);
    if (const key_row* key = find_stats_key(name); key != nullptr) return kind_of(key->key.action);
    // Names in neither table are checked against the switches and the data list; anything else is
    // disabled.
    for (const std::string_view angle : angle_switches) {
        if (name == angle) return key_kind::angle;
    }
    if (name == fe_switch) return key_kind::fe;
    if (name == data_list) return key_kind::data_list;
    return key_kind::disabled;
}

key_kind kind_of_action(key_action action)
{
    return kind_of(action);
}

// kind is written only when the function returns true. Only the panel in front is consulted, so
// one character may map to a key on one panel and to nothing on the other.
bool typed_key_kind(char typed, bool calculator_in_front, key_kind& kind)
{
    if (calculator_in_front) {
        const key_row* key = find_key_for_character(typed);
        if (key == nullptr) return false;
        kind = kind_of(key->key.action);
        return true;
    }
    const key_row* key = find_stats_key_for_character(typed);
    if (key == nullptr) return false;
    kind = kind_of(key->key.action);
    return true;
}

bool chord_key_kind(std::string_view chord, bool calculator_in_front, key_kind& kind)
{
    if (chord.empty()) return false;
    if (calculator_in_front) {
        for (const key_row& key : calculator_keys()) {
            // Here only enabled keys answer a chord, while the statistics loop below has no such
            // check. In both loops the first key in table order with that shortcut decides the
            // kind.
            if (key.enabled && key.shortcut == chord) {
                kind = kind_of(key.key.action);
                return true;
            }
        }
        return false;
    }
    for (const key_row& key : statistics_keys()) {
        if (key.shortcut == chord) {
            kind = kind_of(key.key.action);
            return true;
        }
    }
    return false;
}

// Collects each distinct non-empty shortcut in first-seen order. next picks by index, so
// reordering changes which chord a seed produces.
std::vector<std::string_view> pressable_chords()
{
    std::vector<std::string_view> chords;
    const auto offer = [&chords](std::string_view chord) {
        if (!chord.empty() && std::ranges::find(chords, chord) == chords.end()) chords.push_back(chord);
    };
    // The keys' before the switches', as the stream has always offered them.
    for (const key_row& key : calculator_keys()) {
        if (is_push_key(key)) offer(key.shortcut);
    }
    for (const key_row& key : calculator_keys()) {
        if (!is_push_key(key)) offer(key.shortcut);
    }
    for (const key_row& key : statistics_keys()) offer(key.shortcut);
    // The application's copy, paste, save and delete chords come last, deduplicated like the rest.
    for (const std::string_view chord : {copy_chord, copy_chord_2, paste_chord, paste_chord_2, save_chord, delete_chord}) {
        offer(chord);
    }
    return chords;
}

std::span<const std::string_view> menu_items()
{
    // The span refers to a namespace-scope array, so it stays valid for the whole run.
    return menu_names;
}

std::vector<std::string_view> clickable_controls(bool calculator_in_front)
{
    std::vector<std::string_view> names;
    if (calculator_in_front) {
        // The keys, then the switches, as the stream has always offered them.
        for (const key_row& key : calculator_keys()) {
            // Only push keys of the calculator table are offered here, while every statistics row
            // is offered.
            if (is_push_key(key)) names.push_back(key.name);
        }
        // This order fixes the order of weights in weigh, and so which control a given draw hits.
        names.insert(names.end(), angle_switches.begin(), angle_switches.end());
        names.push_back(fe_switch);
    } else {
        for (const key_row& key : statistics_keys()) names.push_back(key.name);
        names.push_back(data_list);
    }
    return names;
}

event_stream::event_stream(std::uint64_t seed)
    : random_(seed), chords_(pressable_chords()), calculator_keys_(weigh(true)), statistics_keys_(weigh(false))
{
    // typed_ and typed_weights_ stay parallel: entry i of one is the weight of entry i of the
    // other, as weighted in next needs.
    for (const typed_weight& row : typed_mix) {
        typed_.push_back(row.typed);
        typed_weights_.push_back(row.weight);
    }
    // Appends each keyboard character not yet present, once, with weight 1. The calculator's push
    // keys come first, then its other keys, then the statistics keys.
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
    // Counts the controls of each kind. kind_of_control runs again below on the same names and
    // gives the same kinds.
    for (const std::string_view name : names) ++keys_of_kind[static_cast<std::size_t>(kind_of_control(name))];

    // A common multiple of the counts keeps every weight a whole number.
    unsigned scale = 1;
    // With 10 digit keys and 4 function keys, scale is 20. Each digit then gets 300 * 2 = 600 and
    // each function 110 * 5 = 550, and the totals of 6000 and 2200 keep the 300 to 110 ratio.
    for (const unsigned count : keys_of_kind) {
        if (count != 0) scale = std::lcm(scale, count);
    }
    weighted_keys result;
    for (const std::string_view name : names) {
        const auto kind = static_cast<std::size_t>(kind_of_control(name));
        result.names.push_back(name);
        // keys_of_kind[kind] is at least 1 here, since this name was counted in the first pass.
        result.weights.push_back(mix[kind] * (scale / keys_of_kind[kind]));
    }
    return result;
}

soak_event event_stream::next(bool calculator_in_front)
{
    // The index from event_mix is cast straight to event_choice, so both must list the same
    // choices in the same order.
    switch (static_cast<event_choice>(random_.weighted(event_mix))) {
    case event_choice::click_key: {
        // Only the key click depends on calculator_in_front; the other choices draw the same way
        // on both panels.
        const weighted_keys& keys = calculator_in_front ? calculator_keys_ : statistics_keys_;
        return click(keys.names[random_.weighted(keys.weights)]);
    }
    case event_choice::type_key: return type(typed_[random_.weighted(typed_weights_)]);
    case event_choice::enter_note: return enter_notepad();
    case event_choice::leave_note: return leave_notepad();
    // Chords are drawn uniformly, not weighted.
    case event_choice::press_chord: return press(chords_[random_.below(chords_.size())]);
    case event_choice::paste_text: return paste(paste_text(random_));
    case event_choice::menu_item: {
        const std::string_view item = menu_names[random_.weighted(menu_mix)];
        // Draws 0, 1 or 2, equally likely, cast to menu_opener.
        return menu(item, static_cast<menu_opener>(random_.below(3)));
    }
    // Rows 0 to 65535, uniform.
    case event_choice::history_click: return history_row(static_cast<std::uint32_t>(random_.below(1U << 16U)));
    }
    // Reached only if the cast index matches no enumerator.
    return leave_notepad();
}

}  // namespace soak
