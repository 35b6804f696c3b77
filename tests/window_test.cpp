// Tests of the real main window: controls found by objectName, clicked with the
// mouse, results read from the labels, the clipboard and the message boxes.

#include <gtest/gtest.h>

#include <algorithm>

#include "Unit_calc_main.h"
#include "key_table.h"
#include "switch_panel.h"
#include "window_test_support.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTest>
#include <QVariant>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using window_test::text_of;

using window_test::click;
using window_test::click_keys;
using window_test::entry_line;
using window_test::calculator_window;
using window_test::expression_line;
using window_test::find_control;

// Fill colour of the window and of both panels; the panels must fill their own background with it,
// as the colour test below checks.
const QColor window_colour{217, 228, 241};
// Fill colour of the gb_show group that holds the three display lines.
const QColor display_colour{240, 248, 255};
using window_test::fe_off;
using window_test::fe_on;

// ---- Layout

// Every key is built from its table row: place, caption, font and whether it works.
TEST_F(calculator_window, every_key_is_built_from_its_table_row)
{
    // Each row of the key table is checked against the control of the same objectName, so the
    // table and the built window cannot drift apart.
    for (const key_row& row : calculator_keys()) {
        // Names the row in every failure below; the ASSERTs inside the loop end the whole test at
        // the first row whose control is missing or has no parent.
        SCOPED_TRACE(std::string(row.name));
        // Keys are push buttons; F-E and the angle switches are buttons of their own kinds.
        auto* button = qobject_cast<QAbstractButton*>(find_control(window, row.name));
        ASSERT_NE(button, nullptr) << "not a button";
        // is_push_key decides which rows must become QPushButtons; rows of the other kinds must
        // not be push buttons.
        EXPECT_EQ(qobject_cast<QPushButton*>(button) != nullptr, is_push_key(row));
        // Only angle_switch rows are radio buttons, so this holds in both directions.
        EXPECT_EQ(qobject_cast<QRadioButton*>(button) != nullptr, row.kind == control_kind::angle_switch);
        ASSERT_NE(button->parentWidget(), nullptr);
        // Every row's control sits directly on pnl_calc, so the row's place is in the panel's
        // coordinates, not the window's.
        EXPECT_EQ(text_of(button->parentWidget()->objectName()), "pnl_calc");
        const key_rect r = row.place;
        // key_rect maps field by field onto QRect(x, y, width, height).
        EXPECT_EQ(button->geometry(), QRect(r.left, r.top, r.width, r.height));
        EXPECT_EQ(text_of(button->text()), row.caption);
        EXPECT_EQ(text_of(button->font().family()), row.font.family);
        // pixelSize is compared, and Qt reports -1 for a font sized in points, so every key font
        // must be set in pixels.
        EXPECT_EQ(button->font().pixelSize(), row.font.pixels);
        EXPECT_EQ(button->font().bold(), row.font.bold);
        // Rows can be disabled; bt_nouse is one, and the greyed-key test below relies on that.
        EXPECT_EQ(button->isEnabled(), row.enabled);
        // What a key does comes from its row, never from a property of the control.
        EXPECT_FALSE(button->property("Tag").isValid());
    }
}

// A few keys as designed, independently of the table: a wrong row still fails here.
struct designed_key {
    // Written out by hand rather than read from the key table, so an error in a table row also
    // fails here.
    std::string_view name;
    std::string_view caption;
    std::string_view family;
    int pixels;
    QRect place;
};

// Rows stand 38 pixels apart (77, 115, 153, 191: a 32-pixel key and a 6-pixel gap); bt_eq spans
// two rows, 153 + 70 = 223, the same bottom as bt_0 at 191 + 32; bt_0 spans two columns, 40 + 6 +
// 40 = 86.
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
        // Casts to QPushButton, so a designed key that was built as another kind of control fails
        // the ASSERT that follows.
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
    // findChildren searches recursively, so push buttons nested deeper inside the panel are
    // counted too.
    const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
    const auto rows = calculator_keys();
    // The count must equal the number of push-key rows, so an extra or a missing push button fails
    // here.
    EXPECT_EQ(buttons.size(), std::count_if(rows.begin(), rows.end(), is_push_key));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // Starting j after i checks each pair once: for n buttons, n(n-1)/2 comparisons.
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
    // One key may have several characters (' ', '\r' and '=' all name bt_eq; 's' and 'S' both name
    // bt_sin), but each character names at most one key.
    constexpr typed_key typed_keys[] = {
        {'0', "bt_0"},     {'1', "bt_1"},     {'2', "bt_2"},         {'3', "bt_3"},
        {'4', "bt_4"},     {'5', "bt_5"},     {'6', "bt_6"},         {'7', "bt_7"},
        {'8', "bt_8"},     {'9', "bt_9"},     {'+', "bt_plus"},      {'-', "bt_minus"},
        {'*', "bt_multi"}, {'/', "bt_div"},   {'(', "bt_left_cal"},  {')', "bt_right_cal"},
        {'.', "bt_dot"},   {'=', "bt_eq"},    {' ', "bt_eq"},        {'\r', "bt_eq"},
        {'\b', "bt_backspace"},  {'^', "bt_sqr_y"},     {'!', "bt_n_plus"},  {'@', "bt_sqrt"},
        {'q', "bt_sqr"},         {'r', "bt_div_x"},     {'s', "bt_sin"},     {'S', "bt_sin"},
        {'c', "bt_cos"},         {'t', "bt_tan"},       {'n', "bt_ln"},      {'l', "bt_log"},
        {'p', "bt_pi"},          {'m', "bt_mod"},       {'e', "bt_exp"},     {'i', "bt_inv"},
    };
    for (const typed_key& row : typed_keys) {
        const key_row* key = find_key_for_character(row.typed);
        // Prints the character's code, so control characters such as '\b' or '\r' show up readably
        // in the message.
        ASSERT_NE(key, nullptr) << "character " << static_cast<int>(row.typed);
        EXPECT_EQ(key->name, row.name) << "character " << static_cast<int>(row.typed);
    }
    // No other character acts: not the letters without a key, "%" (a user typing it
    // expects percent), ",", Escape (a key, not a character here) or NUL.
    for (const char typed : {'x', 'X', 'z', '%', ',', '\x1b', '\0', '\n'}) {
        // '\n' must find nothing even though '\r' finds bt_eq.
        EXPECT_EQ(find_key_for_character(typed), nullptr) << "character " << static_cast<int>(typed);
    }
}

struct control_place {
    std::string_view name;
    std::string_view parent;
    QRect geometry;
};

// Each geometry is relative to the listed parent: pnl_calc starts at y 60, just below pnl_head's
// height of 60, and bt_f_e sits 2 pixels inside Shape2 on every side (9 + 2 = 11, 39 − 2·2 = 35).
const control_place control_places[] = {
    {"pnl_head", "fm_calc_main", {0, 0, 471, 60}},
    {"gb_show", "pnl_head", {9, 2, 453, 52}},
    {"lb_input", "gb_show", {22, 24, 419, 23}},
    {"lb_title", "gb_show", {3, 6, 438, 15}},
    {"lb_mem", "gb_show", {6, 26, 15, 23}},
    {"pnl_calc", "fm_calc_main", {0, 60, 471, 233}},
    {"Shape1", "pnl_calc", {10, 2, 221, 30}},
    {"rb_degree", "pnl_calc", {20, 10, 61, 17}},
    {"rb_radian", "pnl_calc", {94, 10, 62, 17}},
    {"rb_gradient", "pnl_calc", {162, 10, 56, 17}},
    {"Shape2", "pnl_calc", {9, 192, 39, 30}},
    {"bt_f_e", "pnl_calc", {11, 194, 35, 26}},
};

TEST_F(calculator_window, header_display_lines_and_switches_stand_in_their_places)
{
    EXPECT_EQ(text_of(window.objectName()), "fm_calc_main");
    EXPECT_EQ(text_of(window.windowTitle()), "计算器");
    // pnl_calc ends at 60 + 233 = 293, so the height of 417 also covers what lies below the key
    // panel.
    EXPECT_EQ(window.size(), QSize(472, 417)) << "the client area ends at the notepad's bottom";
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window must not be resizable";
    EXPECT_EQ(text_of(window.font().family()), "Tahoma");
    EXPECT_EQ(window.font().pixelSize(), 11);

    for (const control_place& expected : control_places) {
        SCOPED_TRACE(std::string(expected.name));
        const QWidget* control = find_control(window, expected.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(text_of(control->parentWidget()->objectName()), expected.parent);
        EXPECT_EQ(control->geometry(), expected.geometry);
    }
}

TEST_F(calculator_window, panels_display_group_and_labels_have_their_colours_and_fonts)
{
    for (std::string_view name : {"pnl_head", "pnl_calc"}) {
        const QWidget* panel = find_control(window, name);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->autoFillBackground()) << name;
        EXPECT_EQ(panel->palette().color(QPalette::Window), window_colour) << name;
    }
    EXPECT_EQ(window.palette().color(QPalette::Window), window_colour);

    const auto* group = qobject_cast<QGroupBox*>(find_control(window, "gb_show"));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_TRUE(group->autoFillBackground());
    EXPECT_EQ(group->palette().color(QPalette::Window), display_colour);

    struct label_look {
        std::string_view name;
        int pixels;
        Qt::Alignment horizontal;
    };
    for (const label_look& expected : {label_look{"lb_input", 24, Qt::AlignRight},
                                       label_look{"lb_title", 12, Qt::AlignRight},
                                       label_look{"lb_mem", 16, Qt::AlignLeft}}) {
        const auto* label = qobject_cast<QLabel*>(find_control(window, expected.name));
        ASSERT_NE(label, nullptr) << expected.name;
        EXPECT_EQ(text_of(label->font().family()), "Consolas") << expected.name;
        EXPECT_EQ(label->font().pixelSize(), expected.pixels) << expected.name;
        // The mask drops the vertical alignment bits, so only the horizontal alignment is
        // compared.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, expected.horizontal) << expected.name;
        // Rich text would drop leading blanks and read markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << expected.name;
    }
    // The memory line starts empty.
    EXPECT_EQ(window_test::label_text(window, "lb_mem"), "");

    for (std::string_view name : {"rb_degree", "rb_radian", "rb_gradient"}) {
        const QWidget* radio = find_control(window, name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(text_of(radio->font().family()), "新宋体") << name;
        EXPECT_EQ(radio->font().pixelSize(), 12) << name;
    }
    // F-E is a switch_panel; its text is read through caption().
    const auto* fe = qobject_cast<switch_panel*>(find_control(window, "bt_f_e"));
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(text_of(fe->caption()), "F-E");
    EXPECT_EQ(text_of(fe->font().family()), "Segoe UI Symbol");
    EXPECT_EQ(fe->font().pixelSize(), 13);
    EXPECT_TRUE(fe->autoFillBackground());
}

// Traces 1 + 2: the entry shows "2" and the expression " 1 +"; after the click on the disabled
// key, "=" must give 1 + 2 = 3.
TEST_F(calculator_window, the_greyed_percent_key_does_nothing)
{
    ASSERT_TRUE(click_keys(window, "bt_1 bt_plus bt_2"));
    const QWidget* key = find_control(window, "bt_nouse");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->isEnabled());

    // The click is sent to the greyed key; the checks that follow show it left both lines as they
    // were.
    ASSERT_TRUE(click(window, "bt_nouse"));
    EXPECT_EQ(entry_line(window), "2");
    EXPECT_EQ(expression_line(window), " 1 +");
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "3") << "the greyed key must not have changed the expression";
}

// ---- Start-up

struct inv_caption {
    std::string_view name;
    std::string_view off;
    int off_pixels;
    std::string_view on;
    int on_pixels;
};

// The inverse hyperbolic captions are a pixel smaller than the other 8pt ones: at
// 11 pixels they reach the key's frame.
constexpr inv_caption inv_captions[] = {
    {"bt_pi", "π", 16, "2*π", 11},         {"bt_int", "Int", 13, "Frac", 11},
    {"bt_dms", "dms", 13, "deg", 13},      {"bt_ln", "ln", 13, "eˣ", 13},
    {"bt_sinh", "sinh", 13, "sinh⁻¹", 10}, {"bt_cosh", "cosh", 13, "cosh⁻¹", 10},
    {"bt_tanh", "tanh", 13, "tanh⁻¹", 10}, {"bt_sin", "sin", 13, "sin⁻¹", 11},
    {"bt_cos", "cos", 13, "cos⁻¹", 11},    {"bt_tan", "tan", 13, "tan⁻¹", 11},
};

// For each of the ten keys, checks the caption and the pixel size for the given Inv state.
void expect_inv_captions(const QWidget& window, bool on)
{
    for (const inv_caption& key : inv_captions) {
        const auto* button = qobject_cast<QPushButton*>(find_control(window, key.name));
        ASSERT_NE(button, nullptr) << key.name;
        EXPECT_EQ(text_of(button->text()), on ? key.on : key.off) << key.name;
        EXPECT_EQ(button->font().pixelSize(), on ? key.on_pixels : key.off_pixels) << key.name;
    }
    const auto* inv = qobject_cast<QPushButton*>(find_control(window, "bt_inv"));
    ASSERT_NE(inv, nullptr);
    // The Inv key itself never changes caption, on or off.
    EXPECT_EQ(text_of(inv->text()), "Inv") << "the Inv key keeps its caption";
}

TEST_F(calculator_window, starts_with_zero_empty_expression_degrees_inv_and_fe_off)
{
    EXPECT_EQ(entry_line(window), "0");
    EXPECT_EQ(expression_line(window), "");
    const auto* degree = qobject_cast<QRadioButton*>(find_control(window, "rb_degree"));
    const auto* radian = qobject_cast<QRadioButton*>(find_control(window, "rb_radian"));
    const auto* gradient = qobject_cast<QRadioButton*>(find_control(window, "rb_gradient"));
    ASSERT_TRUE(degree != nullptr && radian != nullptr && gradient != nullptr);
    EXPECT_TRUE(degree->isChecked());
    EXPECT_FALSE(radian->isChecked());
    EXPECT_FALSE(gradient->isChecked());
    expect_inv_captions(window, false);
    EXPECT_EQ(window_test::fe_colour(window), fe_off);
    // Degrees are in force, not only shown.
    ASSERT_TRUE(click_keys(window, "bt_9 bt_0 bt_sin"));
    EXPECT_EQ(entry_line(window), "1");
}

// ---- Switches: Inv, F-E, angle units

struct switch_case {
    std::string_view name;
    std::string_view keys;
    bool on;
};

// Lets gtest print a parameter as its name and key list when a case fails.
void PrintTo(const switch_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

// Uses the row's name as the test-name suffix; gtest needs these to be unique and made only of
// letters, digits and underscores.
std::string switch_row_name(const testing::TestParamInfo<switch_case>& info)
{
    return std::string(info.param.name);
}

class inv_switch : public calculator_window, public testing::WithParamInterface<switch_case> {};

TEST_P(inv_switch, relabels_the_ten_keys_while_on)
{
    // keys lists control names separated by spaces, clicked in that order.
    ASSERT_TRUE(click_keys(window, GetParam().keys));
    expect_inv_captions(window, GetParam().on);
}

// In consumed_by_a_failing_key, 5, negate and backspace leave the entry at "-" (the
// conversion-error test below shows this), so sin fails on it and still uses up Inv.
constexpr switch_case inv_cases[] = {
    {"inv_turns_on", "bt_inv", true},
    {"inv_twice_turns_off", "bt_inv bt_inv", false},
    // One of the ten keys consumes Inv, whatever it computes.
    {"consumed_by_sin", "bt_inv bt_sin", false},
    {"consumed_by_pi", "bt_inv bt_pi", false},
    {"consumed_by_a_failing_key", "bt_5 bt_negtive bt_backspace bt_inv bt_sin", false},
    // Other function keys, C and the angle switches leave it on.
    {"kept_by_sqrt", "bt_inv bt_sqrt", true},
    {"kept_by_reciprocal", "bt_4 bt_inv bt_div_x", true},
    {"kept_by_clear", "bt_inv bt_c", true},
    {"kept_by_angle_switch", "bt_inv rb_radian", true},
};

INSTANTIATE_TEST_SUITE_P(calculator_window, inv_switch, testing::ValuesIn(inv_cases), switch_row_name);

class fe_switch : public calculator_window, public testing::WithParamInterface<switch_case> {};

TEST_P(fe_switch, shows_its_state_by_colour)
{
    ASSERT_TRUE(click_keys(window, GetParam().keys));
    // fe_colour reads the switch's colour, which is the only sign of F-E's state checked here.
    EXPECT_EQ(window_test::fe_colour(window), GetParam().on ? fe_on : fe_off);
}

// C turns F-E off, while CE and a finished calculation leave it on.
constexpr switch_case fe_cases[] = {
    {"click_turns_on", "bt_f_e", true},
    {"second_click_turns_off", "bt_f_e bt_f_e", false},
    {"clear_turns_off", "bt_f_e bt_5 bt_c", false},
    {"calculating_keeps_it", "bt_f_e bt_5 bt_plus bt_3 bt_eq bt_ce", true},
};

INSTANTIATE_TEST_SUITE_P(calculator_window, fe_switch, testing::ValuesIn(fe_cases), switch_row_name);

TEST_F(calculator_window, angle_switches_are_one_exclusive_group)
{
    const auto* degree = qobject_cast<QRadioButton*>(find_control(window, "rb_degree"));
    const auto* radian = qobject_cast<QRadioButton*>(find_control(window, "rb_radian"));
    const auto* gradient = qobject_cast<QRadioButton*>(find_control(window, "rb_gradient"));
    ASSERT_TRUE(degree != nullptr && radian != nullptr && gradient != nullptr);

    ASSERT_TRUE(click(window, "rb_radian"));
    EXPECT_TRUE(radian->isChecked());
    EXPECT_FALSE(degree->isChecked());
    ASSERT_TRUE(click(window, "rb_gradient"));
    EXPECT_TRUE(gradient->isChecked());
    EXPECT_FALSE(radian->isChecked());
    // Switching changes nothing on the lines; the unit applies from the next key on.
    EXPECT_EQ(entry_line(window), "0");
    EXPECT_EQ(expression_line(window), "");
}

// ---- Clipboard and message boxes

TEST_F(calculator_window, equals_puts_its_result_on_the_clipboard_and_the_repeat_does_not)
{
    window_test::set_clipboard_text("before");
    ASSERT_TRUE(click_keys(window, "bt_2 bt_plus bt_3"));
    // Entering digits and operators never writes the clipboard.
    EXPECT_EQ(window_test::clipboard_text(), "before") << "only \"=\" writes the clipboard";
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "5");
    EXPECT_EQ(window_test::clipboard_text(), "5");
    // The repeat applies the last "+3" again: 5 + 3 = 8, and the clipboard keeps the 5 from the
    // first "=".
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "8");
    EXPECT_EQ(window_test::clipboard_text(), "5");
}

TEST_F(calculator_window, a_failed_equals_leaves_the_clipboard)
{
    window_test::set_clipboard_text("before");
    ASSERT_TRUE(click_keys(window, "bt_1 bt_div bt_0 bt_eq"));
    // The failure text takes the entry's place, and the clipboard keeps what it held before.
    EXPECT_EQ(entry_line(window), "除数不能为零...");
    EXPECT_EQ(window_test::clipboard_text(), "before");
}

TEST_F(calculator_window, repeated_equals_dividing_by_zero_shows_the_box)
{
    // No key sequence leaves a division by zero to repeat (the evaluation that divided
    // fails, and the failure ends only by starting over, which forgets it), so the
    // calculator's record of the operation to repeat is set by hand.
    ASSERT_TRUE(click_keys(window, "bt_3 bt_plus bt_4 bt_eq"));
    // After 3 + 4 = 7, the operation to repeat is replaced by division by zero, so the next "="
    // computes 7 / 0.
    window.set_repeated_operation(cad_cal::operation{'/', 0.0L});

    ASSERT_TRUE(click(window, "bt_eq"));
    // take_boxes hands over the boxes recorded so far; exactly one must have been shown.
    const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "计算失败");
    EXPECT_EQ(boxes[0].text, "除数不能为零...");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(entry_line(window), "7") << "the failed repeat changes nothing else";
    EXPECT_EQ(expression_line(window), "");
    // The clipboard still holds the 7 that the first "=" put there.
    EXPECT_EQ(window_test::clipboard_text(), "7");
}

TEST_F(calculator_window, fe_on_an_unreadable_entry_switches_and_shows_the_conversion_error)
{
    // Negating 5 gives -5; backspace removes the digit and leaves "-", which is not a number.
    ASSERT_TRUE(click_keys(window, "bt_5 bt_negtive bt_backspace"));
    ASSERT_EQ(entry_line(window), "-");

    ASSERT_TRUE(click(window, "bt_f_e"));
    const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "计算器");
    EXPECT_EQ(boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The colour is already on although reading "-" failed, which shows that the switch changes
    // before the entry is read.
    EXPECT_EQ(window_test::fe_colour(window), fe_on) << "the switch changes before the entry is read";
    EXPECT_EQ(entry_line(window), "-");

    // Work goes on after the box, in the scientific form now switched on.
    ASSERT_TRUE(click_keys(window, "bt_ce bt_2 bt_plus bt_3 bt_eq"));
    // 2 + 3 = 5, now written in the scientific form.
    EXPECT_EQ(entry_line(window), "5e+000");
}

TEST_F(calculator_window, fe_on_a_failure_text_switches_without_a_box)
{
    window_test::set_clipboard_text("before");
    // 10 to the power 5000 overflows, so the entry shows the overflow text instead of a number.
    ASSERT_TRUE(click_keys(window, "bt_1 bt_0 bt_sqr_y bt_5 bt_0 bt_0 bt_0 bt_eq"));
    ASSERT_EQ(entry_line(window), "数据溢出...");
    ASSERT_TRUE(click_keys(window, "bt_f_e bt_negtive"));
    // F-E and negate on a failure text must show no message box.
    EXPECT_TRUE(watchdog.empty()) << watchdog.describe();
    EXPECT_EQ(window_test::fe_colour(window), fe_on);
    EXPECT_EQ(entry_line(window), "数据溢出...") << "the failure text stays as it is";
    EXPECT_EQ(window_test::clipboard_text(), "before") << "an overflow is no result for the clipboard";
}

}  // namespace
