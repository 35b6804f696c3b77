// The keys' press actions, as a screen reader runs them: the same effect as a click,
// quick presses all counted in order, an answer before any error box opens, none for
// a key that cannot be clicked, and typed keys acting once after a press.

#include "cad_cal.h"
#include "support/test_tables.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

struct press_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;  // the entry line, or the statistics entry once it is in front
};

const press_case press_cases[] = {
    {"sum", "bt_2 bt_plus bt_3 bt_eq", "5"},
    {"inverse_function", "bt_1 bt_inv bt_sin", "90"},
    {"fe_switch", "bt_1 bt_2 bt_3 bt_4 bt_dot bt_5 bt_f_e", "1.2345e+003"},
    {"fe_switch_twice", "bt_1 bt_dot bt_5 bt_f_e bt_f_e", "1.5"},
    {"angle_switch", "rb_gradient bt_1 bt_0 bt_0 bt_sin", "1"},
    {"memory", "bt_5 bt_ms bt_c bt_2 bt_plus bt_mr bt_eq", "7"},
    {"statistics_flat_keys", "bt_tj bt_tj_4 bt_tj_add bt_tj_6 btnEqual bt_tj_add btnMul", "-2"},
    {"statistics_clear_all_data", "bt_tj bt_tj_4 bt_tj_add btn2 btnMul", "输入要计算的数据"},
    {"statistics_back_to_calculator", "bt_tj bt_tj_cal bt_4 bt_multi bt_2 bt_eq", "8"},
};

// Everything a user sees on either panel, to compare two windows.
struct window_picture {
    std::string entry, expression, stats_entry_text, stats_count_text, fe, inv_caption;
    std::vector<std::string> items;
    bool calculator_in_front = true;

    bool operator==(const window_picture&) const = default;
};

window_picture picture_of(const Tfm_calc_main& window)
{
    return {entry_line(window),
            expression_line(window),
            stats_entry(window),
            stats_count(window),
            fe_colour(window).name().toStdString(),
            text_of(find_control(window, "bt_sin")->property("text").toString()),
            stats_items(window),
            window.calc_mode()};
}

void PrintTo(const press_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class press_action : public calculator_window, public testing::WithParamInterface<press_case> {};

TEST_P(press_action, has_exactly_the_effect_of_a_click)
{
    const press_case& row = GetParam();
    ASSERT_TRUE(activate_keys(window, row.keys));
    EXPECT_EQ(window.calc_mode() ? entry_line(window) : stats_entry(window), row.entry) << row.keys;

    // The same keys clicked on a second window leave everything alike.
    cad_cal::Engine twin_engine;
    Tfm_calc_main twin(twin_engine, test_window_fonts());
    twin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    ASSERT_TRUE(click_keys(twin, row.keys));
    EXPECT_TRUE(picture_of(window) == picture_of(twin)) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(calculator_window, press_action, testing::ValuesIn(press_cases), row_name);

TEST_F(calculator_window, quick_presses_all_count_in_their_order)
{
    // A screen reader may press faster than the event loop carries presses out.
    for (std::string_view key : {"bt_1", "bt_2", "bt_1", "bt_2"}) {
        press_without_waiting(window, key);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(entry_line(window), "1212");
}

TEST_F(calculator_window, a_press_answers_before_the_key_opens_an_error_box)
{
    // F-E cannot read a lone "-" as a number.
    ASSERT_TRUE(click_keys(window, "bt_5 bt_negtive bt_backspace"));
    ASSERT_EQ(entry_line(window), "-");
    // The screen reader gets its answer at once; were the box opened inside the
    // action, the watchdog would have answered it before the action returned.
    press_without_waiting(window, "bt_f_e");
    EXPECT_TRUE(watchdog.empty()) << "the action waited for the box";
    EXPECT_EQ(fe_colour(window), fe_off);

    QCoreApplication::processEvents();
    const std::vector<box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(fe_colour(window), fe_on);
}

TEST_F(calculator_window, keys_that_cannot_be_clicked_cannot_be_pressed)
{
    // The statistics panel is hidden behind the calculator panel.
    QAccessibleInterface* add = interface_of(window, "bt_tj_add");
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->state().invisible);
    EXPECT_FALSE(add->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(stats_items(window).empty()) << "a hidden key was pressed";
}

TEST_F(calculator_window, typed_keys_act_once_after_a_press_action)
{
    ASSERT_TRUE(activate_keys(window, "bt_2 bt_plus bt_3"));
    // As after a click, the focus is back on the entry line, where the result is
    // spoken; Return and the blank mean "=" once each.
    EXPECT_EQ(QApplication::focusWidget(), find_control(window, "lb_input"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(entry_line(window), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(entry_line(window), "8");
}

}  // namespace
}  // namespace window_test
