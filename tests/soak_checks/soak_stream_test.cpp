// The seeded stream of soak events, without a window: one stream per seed, clicks on
// every key of the panel in front and no other, every typed character, key with
// modifiers and menu item reached, pasted texts that both panels accept and refuse,
// the draws, and how events read when printed.

#include "keys/key_table.h"
#include "keys/stats_key_table.h"
#include "paste/paste_plan.h"
#include "soak/soak_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace soak {
namespace {

// Whether the event swaps the panels: a click on a switch key, or its shortcut (F6).
bool switches_panel(const soak_event& event, bool calculator)
{
    // Only clicks and presses can switch panels; for any other event, kind stays disabled and the
    // result is false. For a press, chord_key_kind reports whether the chord is a key of the panel
    // in front and, if so, writes its kind.
    key_kind kind = key_kind::disabled;
    if (event.kind == event_kind::click) kind = kind_of_control(event.control);
    if (event.kind == event_kind::press && !chord_key_kind(event.control, calculator, kind)) return false;
    return kind == key_kind::panel_switch;
}

// Follows the panel in front as the window would.
std::vector<soak_event> draw(std::uint64_t seed, std::size_t count)
{
    // calculator tracks the panel in front, starting with the calculator. Each event is drawn for
    // that panel, and a switching event flips it as the window would.
    event_stream stream(seed);
    bool calculator = true;
    std::vector<soak_event> events;
    for (std::size_t i = 0; i < count; ++i) {
        events.push_back(stream.next(calculator));
        if (switches_panel(events.back(), calculator)) calculator = !calculator;
    }
    return events;
}

TEST(soak_stream, a_seed_names_one_stream)
{
    // Equal seeds must give equal streams, and seed 8 must differ from seed 7 within 2000 events.
    EXPECT_EQ(draw(7, 2000), draw(7, 2000));
    EXPECT_NE(draw(7, 2000), draw(8, 2000));
}

TEST(soak_stream, clicks_reach_every_key_of_the_panel_in_front_and_no_other)
{
    event_stream stream(11);
    bool calculator = true;
    // Index 0 collects the calculator panel and index 1 the statistics panel.
    std::set<std::string_view> clicked[2];
    std::map<key_kind, int> kinds[2];
    std::set<char> typed;
    std::set<event_kind> seen;
    for (int i = 0; i < 60000; ++i) {
        const soak_event event = stream.next(calculator);
        seen.insert(event.kind);
        if (event.kind == event_kind::type) typed.insert(event.typed);
        if (event.kind != event_kind::click) continue;
        const std::vector<std::string_view> offered = clickable_controls(calculator);
        // Every click must name a control that the panel in front offers; ASSERT stops at the
        // first stray one.
        ASSERT_NE(std::find(offered.begin(), offered.end(), event.control), offered.end())
            << event.control << " is not on the panel in front";
        clicked[calculator ? 0 : 1].insert(event.control);
        ++kinds[calculator ? 0 : 1][kind_of_control(event.control)];
        if (switches_panel(event, calculator)) calculator = !calculator;
    }
    for (const bool panel : {true, false}) {
        for (const std::string_view name : clickable_controls(panel)) {
            EXPECT_TRUE(clicked[panel ? 0 : 1].contains(name)) << name << " was never clicked";
        }
        // Numbers are what users key most.
        const auto& counts = kinds[panel ? 0 : 1];
        // max_element over the per-kind click counts picks the most clicked kind, which must be
        // digits on both panels.
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_EQ(most->first, key_kind::digit);
    }
    for (const char c : std::string_view("0123456789+-*/().= \r\b")) {
        EXPECT_TRUE(typed.contains(c)) << "never typed: " << describe(type(c));
    }
    // All nine event kinds must appear within 60000 events.
    EXPECT_EQ(seen.size(), 9U) << "every kind of event occurs";
}

// Every character the tables' keyboards list, every shortcut and the window's own keys
// (undo and redo among them), every item of the menu opened every way.
TEST(soak_stream, presses_types_and_menus_reach_every_key_and_item)
{
    const std::vector<soak_event> events = draw(12, 80000);
    std::set<char> typed;
    std::set<std::string_view> pressed;
    std::set<std::pair<std::string_view, menu_opener>> menus;
    for (const soak_event& event : events) {
        if (event.kind == event_kind::type) typed.insert(event.typed);
        if (event.kind == event_kind::press) pressed.insert(event.control);
        if (event.kind == event_kind::menu) menus.insert({event.control, event.opener});
    }
    std::string keyboards;
    // The window's own chords come first, then every table shortcut. Keys without a shortcut add
    // an empty string, which is erased below.
    std::set<std::string_view> shortcuts{copy_chord,   copy_chord_2, paste_chord, paste_chord_2,
                                        save_chord,   delete_chord, undo_chord,  redo_chord,
                                        redo_chord_2};
    for (const key_row& key : calculator_keys()) keyboards += key.keyboard, shortcuts.insert(key.shortcut);
    for (const key_row& key : statistics_keys()) keyboards += key.keyboard, shortcuts.insert(key.shortcut);
    shortcuts.erase("");
    for (const char c : keyboards) EXPECT_TRUE(typed.contains(c)) << "never typed: " << describe(type(c));
    // Checks that these chords are still listed in some table; if one is dropped, the message asks
    // for a replacement so the test keeps reaching a real shortcut.
    for (const std::string_view chord : {"Ctrl+L", "Ctrl+Shift+M", "Alt+S", "F3", "F6", "F9", "Esc", "Ctrl+Shift+Del"}) {
        EXPECT_TRUE(shortcuts.contains(chord)) << chord << " is in no table any more; pick another";
    }
    // The pressed set must equal the shortcut set exactly: every shortcut pressed at least once,
    // and no press outside it.
    EXPECT_EQ(pressed, shortcuts);
    EXPECT_FALSE(pressed.contains("Ctrl+Q")) << "Ctrl+Q would close the session's window";
    // The menu's items plus undo and redo, each of which must be chosen through all three openers.
    std::vector<std::string_view> items(menu_items().begin(), menu_items().end());
    items.insert(items.end(), {undo_item, redo_item});
    for (const std::string_view item : items) {
        for (const menu_opener opener : {menu_opener::menu_key, menu_opener::shift_f10, menu_opener::right_click}) {
            EXPECT_TRUE(menus.contains({item, opener})) << "never chosen: " << describe(menu(item, opener));
        }
    }
}

// The texts must reach every way a paste can go on both panels.
TEST(soak_stream, pasted_texts_are_accepted_and_refused_on_both_panels)
{
    // Feeds 5000 drawn texts to both paste planners and counts how each planner took them.
    soak_random random(21);
    std::map<calculator_paste::kind, int> calculator_kinds;
    std::set<paste_refusal> refusals;
    int long_texts = 0;
    int columns = 0;
    int without_numbers = 0;
    int with_skipped_parts = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string text = paste_text(random);
        const calculator_paste plan = plan_calculator_paste(text);
        ++calculator_kinds[plan.what];
        refusals.insert(plan.refusal);
        // A text counts as long when it exceeds the calculator's character limit or holds at least
        // half the token list capacity in + signs.
        if (text.size() > calculator_paste_max_characters ||
            static_cast<std::size_t>(std::count(text.begin(), text.end(), '+')) >= cad_cal::token_list_capacity / 2) {
            ++long_texts;
        }
        const statistics_paste numbers = plan_statistics_paste(text);
        // A column is a text with at least two numbers and a line break.
        if (numbers.numbers.size() >= 2 && text.find('\n') != std::string::npos) ++columns;
        if (numbers.numbers.empty()) ++without_numbers;
        if (numbers.skipped != 0) ++with_skipped_parts;
    }
    EXPECT_GT(calculator_kinds[calculator_paste::kind::number], 500);
    EXPECT_GT(calculator_kinds[calculator_paste::kind::expression], 500);
    EXPECT_GT(calculator_kinds[calculator_paste::kind::refused], 500);
    // Each listed refusal must come from at least one text; the message prints the refusal as its
    // number.
    for (const paste_refusal refusal :
         {paste_refusal::empty, paste_refusal::too_long, paste_refusal::unknown_character,
          paste_refusal::malformed_number, paste_refusal::exponent_too_long, paste_refusal::missing_operand,
          paste_refusal::missing_operator, paste_refusal::surplus_right_parenthesis}) {
        EXPECT_TRUE(refusals.contains(refusal)) << "no text refused as " << static_cast<int>(refusal);
    }
    EXPECT_GT(long_texts, 50);
    EXPECT_GT(columns, 200);
    EXPECT_GT(without_numbers, 50);
    EXPECT_GT(with_skipped_parts, 200);
}

TEST(soak_stream, pressable_chords_are_the_tables_shortcuts_and_the_windows_keys_once_each)
{
    // The chords must be distinct, must include the listed shortcuts and window keys, and must
    // leave out Ctrl+Q, Menu, Shift+F10 and the empty string.
    const std::vector<std::string_view> chords = pressable_chords();
    const std::set<std::string_view> distinct(chords.begin(), chords.end());
    EXPECT_EQ(distinct.size(), chords.size());
    for (const std::string_view chord : {"Ctrl+L", "Ctrl+R", "Ctrl+P", "F4", "F6", "Alt+T", "Ctrl+C", "Ctrl+Ins",
                                         "Ctrl+V", "Shift+Ins", "Ctrl+S", "Del"}) {
        EXPECT_TRUE(distinct.contains(chord)) << chord;
    }
    for (const std::string_view chord : {"Ctrl+Q", "Menu", "Shift+F10", ""}) EXPECT_FALSE(distinct.contains(chord)) << chord;
}

TEST(soak_random, draws_cover_the_range_and_skip_zero_weights)
{
    soak_random random(3);
    std::set<std::uint64_t> values;
    for (int i = 0; i < 1000; ++i) {
        // below(5) must stay under 5 and, over 1000 draws, produce all five values.
        const std::uint64_t v = random.below(5);
        ASSERT_LT(v, 5U);
        values.insert(v);
    }
    EXPECT_EQ(values.size(), 5U);
    const unsigned weights[] = {0, 3, 0, 1};
    std::set<std::size_t> picked;
    // weighted never picks a zero-weight index, so only 1 and 3 of {0, 3, 0, 1} may appear.
    for (int i = 0; i < 1000; ++i) picked.insert(random.weighted(weights));
    EXPECT_EQ(picked, (std::set<std::size_t>{1, 3}));
}

TEST(soak_events, read_as_a_user_would_say_them)
{
    const std::vector<soak_event> events{click("bt_7"),
                                         type('+'),
                                         type('\r'),
                                         type(' '),
                                         type('\b'),
                                         enter_notepad(),
                                         leave_notepad(),
                                         click("bt_tj_add"),
                                         press("Ctrl+Shift+M"),
                                         paste("2×3"),
                                         paste("1\r\n\"2\"\t3\\"),
                                         menu("mn_tape"),
                                         menu("mn_copoy", menu_opener::shift_f10),
                                         menu("mn_paste", menu_opener::right_click),
                                         history_row(3)};
    // describe joins events with "; " and names Return, Space and Backspace. It prints entering
    // and leaving the notepad as clicks on m_note and on the window, and escapes pasted text. The
    // opener is added in parentheses only for Shift+F10 and right click, and a history row prints
    // as a click on sg_his with its number.
    EXPECT_EQ(describe(events), "click bt_7; type '+'; type Return; type Space; type Backspace; click m_note; "
                                "click window; click bt_tj_add; press Ctrl+Shift+M; paste \"2×3\"; "
                                "paste \"1\\r\\n\\\"2\\\"\\t3\\\\\"; menu mn_tape; "
                                "menu mn_copoy (Shift+F10); menu mn_paste (right click); click sg_his row 3");
}

}  // namespace
}  // namespace soak
