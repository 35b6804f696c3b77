// The history's expressions as the user reads them: the keypad's texts for the engine,
// each with the line the grid, the tape and a copy show.

#include "formatting/readable_expression.h"

#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// One row: the text the engine receives, with the keypad's blanks (one before an operator, none
// after it), and the line readable_expression must return for it.
struct readable_case {
    std::string_view name;
    std::string_view engine_text;
    std::string_view shown;
};

// Traced through the rows: * and / become × and ÷, and a binary minus becomes −, each with one
// blank on either side. A minus that starts an operand ("-5", "7 - -2") and an exponent's sign
// ("1.5e-3") stay as typed. Blanks at the start and after "(" go, and an empty text stays empty.
const readable_case readable_cases[] = {
    {"sum", "3 +3", "3 + 3"},
    {"group_times", "(2 +3) *4", "(2 + 3) × 4"},
    {"spaced_group", "( 2 +3) *4", "(2 + 3) × 4"},
    {"minus", "7 -1", "7 − 1"},
    {"divide", "9 /4", "9 ÷ 4"},
    {"leading_blank", " 12 + 3 *2", "12 + 3 × 2"},
    {"negative_operand", "(-5) *3", "(-5) × 3"},
    {"negative_at_the_start", "-5 -2", "-5 − 2"},
    {"minus_a_negative", "7 - -2", "7 − -2"},
    {"exponent_signs_stay", "1.5e-3 -2e+10", "1.5e-3 − 2e+10"},
    {"call", "2 +sqrt(9)", "2 + sqrt(9)"},
    {"call_of_a_group", "sin((30 +60)) *2", "sin((30 + 60)) × 2"},
    {"power", "2 ^10", "2 ^ 10"},
    {"word_operators", "27 yroot 3 +7 mod 2", "27 yroot 3 + 7 mod 2"},
    {"reciprocal_of_a_group", "(1/(12 +3))", "(1 ÷ (12 + 3))"},
    {"point_numbers", ".5 *2.", ".5 × 2."},
    {"empty", "", ""},
};

class readable : public testing::TestWithParam<readable_case> {};

TEST_P(readable, shows_the_keys_signs_with_even_spacing)
{
    // The call takes a string_view and its result compares equal to the expected view, so each row
    // needs no setup and no calculator.
    EXPECT_EQ(readable_expression(GetParam().engine_text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(expressions, readable, testing::ValuesIn(readable_cases), row_name);

}  // namespace
