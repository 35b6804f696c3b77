// The calculator panel's keys on the real window: each built from its row of the key
// table (place, caption, font, kind), a few checked against the design on their own,
// none overlapping, the typed characters that name them, and the greyed % key that
// does nothing.

#include "keys/key_table.h"
#include "keys/panel_keys.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFont>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QVariant>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using window_test::text_of;
using window_test::click;
using window_test::click_keys;
using window_test::entry_line;
using window_test::calculator_window;
using window_test::expression_line;
using window_test::find_control;

// Every key is built from its table row: place, caption, font and whether it works.
TEST_F(calculator_window, every_key_is_built_from_its_table_row)
{
    for (const key_row& row : calculator_keys()) {
        SCOPED_TRACE(std::string(row.name));
        // Keys are push buttons; F-E and the angle switches are buttons of their own kinds.
        auto* button = qobject_cast<QAbstractButton*>(find_control(window, row.name));
        ASSERT_NE(button, nullptr) << "not a button";
        EXPECT_EQ(qobject_cast<QPushButton*>(button) != nullptr, is_push_key(row));
        EXPECT_EQ(qobject_cast<QRadioButton*>(button) != nullptr, row.kind == control_kind::angle_switch);
        ASSERT_NE(button->parentWidget(), nullptr);
        EXPECT_EQ(text_of(button->parentWidget()->objectName()), "pnl_calc");
        const key_rect r = row.place;
        EXPECT_EQ(button->geometry(), QRect(r.left, r.top, r.width, r.height));
        EXPECT_EQ(text_of(button->text()), row.caption);
        EXPECT_EQ(text_of(button->font().family()), row.font.family);
        EXPECT_EQ(button->font().pixelSize(), row.font.pixels);
        EXPECT_EQ(button->font().bold(), row.font.bold);
        EXPECT_EQ(button->isEnabled(), row.enabled);
        // What a key does comes from its row, never from a property of the control.
        EXPECT_FALSE(button->property("Tag").isValid());
    }
}

// A few keys as designed, independently of the table: a wrong row still fails here.
struct designed_key {
    std::string_view name;
    std::string_view caption;
    std::string_view family;
    int pixels;
    QRect place;
};

const designed_key designed_keys[] = {
    {"bt_mc", "MC", "Segoe UI Symbol", 13, {238, 1, 40, 32}},
    {"bt_7", "7", "Arial", 19, {238, 77, 40, 32}},
    {"bt_eq", "=", "Arial", 24, {422, 153, 40, 70}},
    {"bt_0", "0", "Arial", 19, {238, 191, 86, 32}},
    {"bt_tj", "统计", "新宋体", 12, {8, 39, 40, 32}},
    {"bt_nouse", "%", "Segoe UI Symbol", 16, {422, 77, 40, 32}},
    // The operators show the typographic signs, all in one font and size; they still
    // type and write "/*-+" (key_table.keyboard_characters_name_their_keys).
    {"bt_div", "÷", "Segoe UI Symbol", 19, {376, 77, 40, 32}},
    {"bt_multi", "×", "Segoe UI Symbol", 19, {376, 115, 40, 32}},
    {"bt_minus", "\u2212", "Segoe UI Symbol", 19, {376, 153, 40, 32}},
    {"bt_plus", "+", "Segoe UI Symbol", 19, {376, 191, 40, 32}},
};

TEST_F(calculator_window, keys_stand_where_they_were_designed)
{
    for (const designed_key& expected : designed_keys) {
        SCOPED_TRACE(std::string(expected.name));
        const auto* button = qobject_cast<const QPushButton*>(find_control(window, expected.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), expected.place);
        EXPECT_EQ(text_of(button->text()), expected.caption);
        EXPECT_EQ(text_of(button->font().family()), expected.family);
        EXPECT_EQ(button->font().pixelSize(), expected.pixels);
    }
}

TEST_F(calculator_window, the_panel_holds_exactly_these_keys_and_none_overlap)
{
    const QWidget* panel = find_control(window, "pnl_calc");
    ASSERT_NE(panel, nullptr);
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    const auto rows = calculator_keys();
    EXPECT_EQ(buttons.size(), std::count_if(rows.begin(), rows.end(), is_push_key));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()))
                << text_of(buttons[i]->objectName()) << " overlaps " << text_of(buttons[j]->objectName());
        }
    }
}

// The characters a later keyboard handler maps to keys are kept in the key table.
TEST(key_table, keyboard_characters_name_their_keys)
{
    struct typed_key {
        char typed;
        std::string_view name;
    };
    constexpr typed_key typed_keys[] = {
        {'0', "bt_0"},     {'1', "bt_1"},     {'2', "bt_2"},         {'3', "bt_3"},
        {'4', "bt_4"},     {'5', "bt_5"},     {'6', "bt_6"},         {'7', "bt_7"},
        {'8', "bt_8"},     {'9', "bt_9"},     {'+', "bt_plus"},      {'-', "bt_minus"},
        {'*', "bt_multi"}, {'/', "bt_div"},   {'(', "bt_left_cal"},  {')', "bt_right_cal"}, {'%', "bt_nouse"},
        {'.', "bt_dot"},   {'=', "bt_eq"},    {' ', "bt_eq"},        {'\r', "bt_eq"},
        {'\b', "bt_backspace"},  {'^', "bt_sqr_y"},     {'!', "bt_n_plus"},  {'@', "bt_sqrt"},
        {'q', "bt_sqr"},         {'r', "bt_div_x"},     {'s', "bt_sin"},     {'S', "bt_sin"},
        {'c', "bt_cos"},         {'t', "bt_tan"},       {'n', "bt_ln"},      {'l', "bt_log"},
        {'p', "bt_pi"},          {'m', "bt_mod"},       {'e', "bt_exp"},     {'i', "bt_inv"},
    };
    for (const typed_key& row : typed_keys) {
        const key_row* key = find_key_for_character(panel::calculator, row.typed);
        ASSERT_NE(key, nullptr) << "character " << static_cast<int>(row.typed);
        EXPECT_EQ(key->name, row.name) << "character " << static_cast<int>(row.typed);
    }
    // No other character acts: not the letters without a key, ",", Escape (a key, not a
    // character here) or NUL.
    for (const char typed : {'x', 'X', 'z', ',', '\x1b', '\0', '\n'}) {
        EXPECT_EQ(find_key_for_character(panel::calculator, typed), nullptr) << "character " << static_cast<int>(typed);
    }
}

TEST_F(calculator_window, the_percent_key_takes_a_percentage_of_the_value_before_plus)
{
    const QWidget* key = find_control(window, "bt_nouse");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->isEnabled());
    EXPECT_EQ(text_of(key->accessibleName()), "百分比");

    ASSERT_TRUE(click_keys(window, "bt_2 bt_0 bt_0 bt_plus bt_1 bt_0 bt_nouse"));
    EXPECT_EQ(entry_line(window), "20");
    EXPECT_EQ(expression_line(window), " 200 + (200*10/100)");
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "220");
}

}  // namespace
