// What "=" and F-E leave on the clipboard of the real window, and the message boxes
// a failed repeat of "=" and an unreadable entry open.

#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <vector>

namespace {

using window_test::click;
using window_test::click_keys;
using window_test::entry_line;
using window_test::calculator_window;
using window_test::expression_line;
using window_test::fe_on;

// Whatever "=" shows goes to the clipboard: a result, a repeat, a lone number.
TEST_F(calculator_window, equals_puts_every_result_on_the_clipboard)
{
    window_test::set_clipboard_text("before");
    ASSERT_TRUE(click_keys(window, "bt_2 bt_plus bt_3"));
    EXPECT_EQ(window_test::clipboard_text(), "before") << "only \"=\" writes the clipboard";
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "5");
    EXPECT_EQ(window_test::clipboard_text(), "5");
    ASSERT_TRUE(click(window, "bt_eq"));
    EXPECT_EQ(entry_line(window), "8");
    EXPECT_EQ(window_test::clipboard_text(), "8");
    ASSERT_TRUE(click_keys(window, "bt_c bt_4 bt_2 bt_eq"));
    EXPECT_EQ(window_test::clipboard_text(), "42");
}

TEST_F(calculator_window, a_failed_equals_leaves_the_clipboard)
{
    window_test::set_clipboard_text("before");
    ASSERT_TRUE(click_keys(window, "bt_1 bt_div bt_0 bt_eq"));
    EXPECT_EQ(entry_line(window), "除数不能为零...");
    EXPECT_EQ(window_test::clipboard_text(), "before");
}

TEST_F(calculator_window, repeated_equals_dividing_by_zero_shows_the_box)
{
    // No key sequence leaves a division by zero to repeat (the evaluation that divided
    // fails, and the failure ends only by starting over, which forgets it), so the
    // calculator's record of the operation to repeat is set by hand.
    ASSERT_TRUE(click_keys(window, "bt_3 bt_plus bt_4 bt_eq"));
    window.set_repeated_operation(cad_cal::operation{'/', 0.0L});

    ASSERT_TRUE(click(window, "bt_eq"));
    const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "计算失败");
    EXPECT_EQ(boxes[0].text, "除数不能为零...");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(entry_line(window), "7") << "the failed repeat changes nothing else";
    EXPECT_EQ(expression_line(window), "");
    EXPECT_EQ(window_test::clipboard_text(), "7");
}

TEST_F(calculator_window, fe_on_an_unreadable_entry_switches_and_shows_the_conversion_error)
{
    ASSERT_TRUE(click_keys(window, "bt_5 bt_negtive bt_backspace"));
    ASSERT_EQ(entry_line(window), "-");

    ASSERT_TRUE(click(window, "bt_f_e"));
    const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "计算器");
    EXPECT_EQ(boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(window_test::fe_colour(window), fe_on) << "the switch changes before the entry is read";
    EXPECT_EQ(entry_line(window), "-");

    // Work goes on after the box, in the scientific form now switched on.
    ASSERT_TRUE(click_keys(window, "bt_ce bt_2 bt_plus bt_3 bt_eq"));
    EXPECT_EQ(entry_line(window), "5e+000");
}

TEST_F(calculator_window, fe_on_a_failure_text_switches_without_a_box)
{
    window_test::set_clipboard_text("before");
    ASSERT_TRUE(click_keys(window, "bt_1 bt_0 bt_sqr_y bt_5 bt_0 bt_0 bt_0 bt_eq"));
    ASSERT_EQ(entry_line(window), "数据溢出...");
    ASSERT_TRUE(click_keys(window, "bt_f_e bt_negtive"));
    EXPECT_TRUE(watchdog.empty()) << watchdog.describe();
    EXPECT_EQ(window_test::fe_colour(window), fe_on);
    EXPECT_EQ(entry_line(window), "数据溢出...") << "the failure text stays as it is";
    EXPECT_EQ(window_test::clipboard_text(), "before") << "an overflow is no result for the clipboard";
}

}  // namespace
