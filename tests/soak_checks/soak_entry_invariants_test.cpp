// The invariants about the entry line on hand-made states: a failure text stays until
// a key starts over, and an operator that appends itself takes the value the entry
// line showed, found as the operand in front of the last operator.

#include "soak/soak_calm_state.h"
#include "soak/soak_invariants.h"

#include "cad_cal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace soak {
namespace {

// One row for the failure invariant: the entry line before and after one event, whether that event
// may start over, and whether check_event must pass or must report
// failure_stays_until_a_new_start.
struct failure_case {
    std::string_view name;
    std::string_view before, after;  // the entry line around the event
    bool may_start_over;
    bool holds;
};

// With may_start_over false, replacing a message or INF breaks the rule. The digit row sets it, so
// 7 may end the message. A plain number such as 12 is no failure text, so replacing it holds.
const failure_case failure_cases[] = {
    {"message_kept_by_an_operator", "除数不能为零...", "除数不能为零...", false, true},
    {"message_replaced_by_an_operator", "除数不能为零...", "5", false, false},
    {"overflow_replaced_by_equals", "数据溢出...", "0", false, false},
    {"infinity_replaced_by_fe", "                 INF", "0", false, false},
    {"message_ended_by_a_digit", "无效输入...", "7", true, true},
    {"plain_number_replaced_by_an_operator", "12", "5", false, true},
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure names the row instead
// of dumping its bytes.
void PrintTo(const failure_case& row, std::ostream* out)
{
    *out << row.name;
}

class failure_invariant : public testing::TestWithParam<failure_case> {};

TEST_P(failure_invariant, only_a_key_that_starts_over_ends_a_failure)
{
    // calm() is a state in which every invariant holds, so a violation can only come from the
    // entry line set here.
    const failure_case& row = GetParam();
    window_snapshot before = calm();
    // The entry line and the input text are set together, since a difference between them would
    // also break entry_line_shows_the_entry.
    before.entry_line = before.input_text = std::string(row.before);
    window_snapshot after = before;
    after.entry_line = after.input_text = std::string(row.after);
    event_effect effect;
    effect.may_start_over = row.may_start_over;
    const std::optional<violation> found = check_event(before, after, effect, {});
    if (row.holds) {
        // GoogleTest evaluates the streamed message only when the expectation fails, which is when
        // found holds a violation, so found-> never reads an empty optional.
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, invariant::failure_stays_until_a_new_start) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(entry_lines, failure_invariant, testing::ValuesIn(failure_cases),
                         [](const auto& row) { return std::string(row.param.name); });

struct operand_case {
    std::string_view name;
    std::string_view expression;
    std::optional<std::string_view> operand;
};

// The operand is the whole unit before the operator: a signed exponent, a negative number with its
// parentheses, a group, a nested call, or 1/(…). Inside an open group it is the innermost closed
// group, and after yroot it is only the group that follows. There is none after an open
// parenthesis, without a trailing operator, or for an operator alone.
constexpr operand_case operand_cases[] = {
    {"a_result_continued", "5 +", "5"},
    {"a_typed_number", " 2 * 3 +", "3"},
    {"an_exponent_with_its_sign", " 1 + 1.5e+3 mod", "1.5e+3"},
    {"a_negative_number_in_its_parentheses", " 7 -(-5) *", "(-5)"},
    {"a_group", " 2 *( 3 +4) yroot", "( 3 +4)"},
    {"a_call", " 2 + sqrt(sqrt(9)) ^", "sqrt(sqrt(9))"},
    {"a_reciprocal", " 2 +1/( 3 +4) /", "1/( 3 +4)"},
    {"the_operand_closed_inside_a_group", "(( 2 +3) -", "( 2 +3)"},
    {"a_group_after_an_operator_word", " 2 yroot(9) mod", "(9)"},
    {"nothing_after_an_open_parenthesis", " 5 +( +", std::nullopt},
    {"no_operator_at_the_end", " 5 + 3", std::nullopt},
    {"an_operator_alone", " +", std::nullopt},
};

class operand_table : public testing::TestWithParam<operand_case> {};

TEST_P(operand_table, finds_the_operand_in_front_of_the_last_operator)
{
    const operand_case& row = GetParam();
    const std::optional<std::string> found = operand_before_last_operator(row.expression);
    if (!row.operand) {
        EXPECT_FALSE(found) << *found;
    } else {
        // value_or turns a missing result into (none), so it fails as a mismatch instead of
        // throwing bad_optional_access.
        EXPECT_EQ(found.value_or("(none)"), *row.operand);
    }
}

INSTANTIATE_TEST_SUITE_P(expressions, operand_table, testing::ValuesIn(operand_cases),
                         [](const auto& row) { return std::string(row.param.name); });

struct shown_operand_case {
    std::string_view name;
    std::string_view entry_before;
    std::string_view expression_before;
    std::string_view expression_after;
    bool fe_mode;
    std::int32_t angle_unit;
    bool holds;
};

// Worked rows: with 5 shown, appending 5 + holds, while dropping the 5 or appending 3 breaks the
// rule. The rounded 0.333… matches a longer operand, 5e-001 under fe_mode matches 0.5, and sin(30)
// equals 0.5 only in degrees. In (( 2 +3) * the operand ( 2 +3) is worth 5, not the shown 3.
constexpr shown_operand_case shown_operand_cases[] = {
    {"the_shown_result", "5", "", "5 +", false, cad_cal::angle_degrees, true},
    {"a_dropped_result", "5", "", " +", false, cad_cal::angle_degrees, false},
    {"another_value_than_shown", "5", "", " 3 +", false, cad_cal::angle_degrees, false},
    {"a_rounded_value_as_shown", "0.333333333333333333", " 2 +", " 2 + 0.3333333333333333333423 *", false,
     cad_cal::angle_degrees, true},
    {"a_typed_exponent_read_exactly", "1.5e+3", "", " 1.5e+3 +", false, cad_cal::angle_degrees, true},
    {"scientific_form", "5e-001", "", "0.5 *", true, cad_cal::angle_degrees, true},
    {"a_call_in_the_angle_unit", "0.5", " 1 +", " 1 + sin(30) *", false, cad_cal::angle_degrees, true},
    {"a_call_in_another_unit", "0.5", " 1 +", " 1 + sin(30) *", false, cad_cal::angle_radians, false},
    {"a_group_where_its_operand_was_shown", "3", "(( 2 +3)", "(( 2 +3) *", false, cad_cal::angle_degrees, false},
    // A replaced operator took no new operand.
    {"a_replaced_operator", "6", " 2 * 3 +", " 2 * 3 *", false, cad_cal::angle_degrees, true},
};

class shown_operand_invariant : public testing::TestWithParam<shown_operand_case> {};

TEST_P(shown_operand_invariant, an_appended_operator_takes_the_shown_value)
{
    const shown_operand_case& row = GetParam();
    window_snapshot before = calm();
    before.entry_line = before.input_text = std::string(row.entry_before);
    before.expression_line = std::string(row.expression_before);
    before.fe_mode = row.fe_mode;
    before.angle_unit = row.angle_unit;
    window_snapshot after = before;
    // Only the expression line changes; the operand appended with the operator is what the check
    // compares with the shown entry.
    after.expression_line = std::string(row.expression_after);
    event_effect effect;
    effect.operator_key = true;
    const std::optional<violation> found = check_event(before, after, effect, {});
    if (row.holds) {
        EXPECT_FALSE(found) << found->invariant << ": " << found->detail;
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->invariant, invariant::operator_takes_the_shown_value) << found->detail;
    }
}

INSTANTIATE_TEST_SUITE_P(operators, shown_operand_invariant, testing::ValuesIn(shown_operand_cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace soak
