// The test driver's short words: each is only another spelling of one control, so a
// table written in words presses the keys a click on those controls presses.

#include "calculator/calculator_driver.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(short_words, each_names_a_control_that_is_no_word_itself)
{
    for (const short_word& row : short_words()) {
        EXPECT_TRUE(key_of_control(row.control).has_value()) << row.word << " -> " << row.control;
        EXPECT_FALSE(key_of_control(row.word).has_value()) << row.word << " is also an objectName";
        EXPECT_EQ(controls_of_word(row.word), std::vector<std::string_view>{row.control}) << row.word;
    }
}

struct word_case {
    std::string_view name;
    std::string_view word;
    std::vector<std::string_view> controls;
};

// The words whose reading is not a plain look-up: numbers, a word that starts with a
// digit, the angle unit that shares its name with an Inv function, and objectNames.
const word_case word_cases[] = {
    {"number_is_its_digit_keys", "12", {"bt_1", "bt_2"}},
    {"point_inside_a_number", "1.5", {"bt_1", "bt_dot", "bt_5"}},
    {"lone_point", ".", {"bt_dot"}},
    {"reciprocal_is_no_number", "1/x", {"bt_div_x"}},
    {"deg_is_the_angle_switch", "deg", {"rb_degree"}},
    {"object_name_is_itself", "bt_sqrt_y", {"bt_sqrt_y"}},
    {"statistics_key_by_object_name", "bt_tj_5", {"bt_tj_5"}},
    {"unknown_word_is_nothing", "sqrtx", {}},
    {"sign_is_no_digit", "-5", {}},
};

class driver_words : public testing::TestWithParam<word_case> {};

TEST_P(driver_words, stand_for_their_controls)
{
    EXPECT_EQ(controls_of_word(GetParam().word), GetParam().controls) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(words, driver_words, testing::ValuesIn(word_cases), row_name);

TEST(short_words, press_stops_at_the_first_word_that_is_no_key)
{
    calculator_driver calc;
    EXPECT_FALSE(calc.press("7 + nonsense 2"));
    EXPECT_EQ(calc.display.input, "7");
    EXPECT_EQ(calc.display.expr, " 7 +") << "the keys before the unknown word were pressed";
}

}  // namespace
