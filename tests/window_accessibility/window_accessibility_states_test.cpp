// The on/off states a screen reader reports: Inv and F-E checkable and checked while
// on, each change announced, and plain keys neither checkable nor toggled.

#include "support/test_tables.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QStringList>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// Runs Inv and F-E through their accessibility actions and checks that each reports itself
// checkable, and checked exactly while on. F-E's colour must match that state. One test records
// the window's events and keeps, in order, the controls whose checked flag changed. Another checks
// that a plain key is a non-checkable button with no toggle action.
struct checked_case {
    std::string_view name;
    std::string_view keys;  // pressed through their actions
    std::string_view control;
    bool checked;
};

// Empty keys read the starting state. The other rows show that a second press, the function sin,
// and C each turn a switch off.
const checked_case checked_cases[] = {
    {"inv_starts_off", "", "bt_inv", false},
    {"inv_on", "bt_inv", "bt_inv", true},
    {"inv_off_again", "bt_inv bt_inv", "bt_inv", false},
    {"inv_off_after_its_function", "bt_inv bt_2 bt_sin", "bt_inv", false},
    {"fe_starts_off", "", "bt_f_e", false},
    {"fe_on", "bt_f_e", "bt_f_e", true},
    {"fe_off_again", "bt_f_e bt_f_e", "bt_f_e", false},
    {"fe_off_after_clear", "bt_f_e bt_5 bt_c", "bt_f_e", false},
};

void PrintTo(const checked_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class on_off_state : public calculator_window, public testing::WithParamInterface<checked_case> {};

TEST_P(on_off_state, is_reported_as_checked)
{
    const checked_case& row = GetParam();
    ASSERT_TRUE(activate_keys(window, row.keys));
    QAccessibleInterface* control = interface_of(window, row.control);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->state().checkable);
    EXPECT_EQ(control->state().checked, row.checked) << row.keys;
    // Only F-E has a colour to compare with fe_on and fe_off.
    if (row.control == "bt_f_e") {
        EXPECT_EQ(fe_colour(window), row.checked ? fe_on : fe_off) << "the colour and the state agree";
    }
}

INSTANTIATE_TEST_SUITE_P(calculator_window, on_off_state, testing::ValuesIn(checked_cases),
                         row_name);

TEST_F(calculator_window, switching_inv_and_fe_announces_the_change_of_state)
{
    const event_recorder recorder;
    ASSERT_TRUE(activate_keys(window, "bt_inv bt_f_e bt_c"));
    std::vector<std::string> changed;
    for (const seen_event& event : event_recorder::seen()) {
        // Only StateChanged events whose changed states include checked count.
        if (event.type == QAccessible::StateChanged && event.checked_changed) changed.push_back(event.control);
    }
    // C turns F-E off and leaves Inv on.
    EXPECT_EQ(changed, (std::vector<std::string>{"bt_inv", "bt_f_e", "bt_f_e"}));
}

TEST_F(calculator_window, plain_keys_are_neither_checkable_nor_toggled)
{
    QAccessibleInterface* key = interface_of(window, "bt_plus");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->role(), QAccessible::Button);
    EXPECT_FALSE(key->state().checkable);
    EXPECT_FALSE(key->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

}  // namespace
}  // namespace window_test
