#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;  // not the C library's nan()
using engine_test::show;


// One text of a sequence and what it must give: a value, or a failure with its message.
struct step {
    std::string text;
    std::optional<extended> value;    // set for a success
    std::string message;              // for a failure: the one message reported
    std::int32_t unit = degrees;      // the angle unit in force for this text
    int ulps = 0;
};

step gives(std::string text, extended value, std::int32_t unit = degrees, int ulps = 0)
{
    return {std::move(text), value, {}, unit, ulps};
}

step fails(std::string text, std::string_view message)
{
    return {std::move(text), std::nullopt, std::string(message), degrees, 0};
}

struct sequence_case {
    std::string_view name;
    std::vector<step> steps;
};

// One engine that evaluates texts in turn, capturing the messages of each.
class session : public messaging_engine {
public:
    void expect_step(const step& s)
    {
        SCOPED_TRACE("text \"" + s.text + "\"");
        engine.angle_unit = s.unit;
        const bool ok = evaluate(s.text);
        if (s.value) {
            ASSERT_TRUE(ok) << (messages.empty() ? "failed without a message" : "failed: " + messages.back());
            EXPECT_FALSE(engine.engine_failed);
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(within_ulps(value, *s.value, s.ulps));
        } else {
            EXPECT_FALSE(ok) << "succeeded with " << show(value);
            EXPECT_TRUE(engine.engine_failed);
            EXPECT_EQ(messages, std::vector<std::string>{s.message});
        }
    }

    void run_sequence(const std::vector<step>& steps)
    {
        for (const step& s : steps) {
            expect_step(s);
        }
    }

    [[nodiscard]] const cad_cal::TVariable* stored(std::string_view name) const
    {
        for (const cad_cal::TVariable& v : engine.variables()) {
            if (v.name == name) {
                return &v;
            }
        }
        return nullptr;
    }
};

class variable_session : public ::testing::Test, public session {};

// Each sequence runs on an engine of its own.
void run_cases(const std::vector<sequence_case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        session s;
        s.run_sequence(c.steps);
    }
}

TEST(variables, sequences_of_definitions_and_references)
{
    run_cases({
        {"definition_then_use", {gives("a=5", 5.0L), gives("a*2", 10.0L)}},
        {"definition_of_an_expression", {gives("x=2*3", 6.0L), gives("x+1", 7.0L), gives("x=", 6.0L)}},
        // A variable is a stored formula: it follows the variables it uses.
        {"reference_evaluates_the_formula_again",
         {gives("a=5", 5.0L), gives("b=a+1", 6.0L), gives("a=10", 10.0L), gives("b", 11.0L)}},
        {"names_ignore_letter_case", {gives("ALPHA=2", 2.0L), gives("alpha", 2.0L), gives("Alpha*3", 6.0L)}},
        {"names_are_cut_to_eight", {gives("abcdefghij=3", 3.0L), gives("abcdefghXY+1", 4.0L)}},
        // A definition cuts its name; a reference first checks the 16-byte limit.
        {"long_definition_name_is_cut_not_rejected",
         {gives("abcdefghijklmnopqrstu=5", 5.0L), gives("abcdefgh", 5.0L),
          fails("abcdefghijklmnopqrstu", "Symbol too long : abcdefghijklmnopqrstu")}},
        // A sign after "e" belongs to numbers only: in a name it is an operator.
        {"exponent_like_name_then_minus", {gives("x1e=10", 10.0L), gives("x1e-5", 5.0L)}},
        {"sixteen_letter_reference_reaches_eight_letter_name",
         {gives("abcdefghijklmnop=4", 4.0L), gives("abcdefghijklmnop", 4.0L), gives("abcdefgh", 4.0L)}},
        {"formula_follows_the_angle_unit",
         {gives("a=sin(30)", 0.5L, degrees), gives("a", -9.88031624092861790009e-01L, radians)}},
        {"blanks_and_mod_word", {gives("y = 7 mod 2", 1.0L), gives("y", 1.0L)}},
        {"undefined_name", {fails("q", calculation_failed)}},
        {"failed_definition_defines_nothing", {fails("a=1/0", division_by_zero), fails("a", calculation_failed)}},
        {"failed_redefinition_keeps_the_old_formula",
         {gives("a=5", 5.0L), fails("a=1/0", division_by_zero), gives("a", 5.0L)}},
        {"name_with_parenthesis_is_a_call", {gives("a=5", 5.0L), fails("a(2)", "错误的函数:A")}},
        {"redefinition_with_other_case", {gives("a=5", 5.0L), gives("A=7", 7.0L), gives("a", 7.0L)}},
        {"reference_fails_when_its_formula_fails_now",
         {gives("a=5", 5.0L), gives("b=10/a", 2.0L), gives("a=0", 0.0L), fails("b", division_by_zero),
          gives("a=2", 2.0L), gives("b", 5.0L)}},
        {"variable_as_function_argument", {gives("w=16", 16.0L), gives("sqrt(w)+w", 20.0L)}},
        {"function_in_a_formula", {gives("r=sqrt(16)", 4.0L), gives("r*r", 16.0L)}},
        {"chain_of_formulas", {gives("a=2", 2.0L), gives("b=a*a", 4.0L), gives("c=b+a", 6.0L), gives("c", 6.0L)}},
        {"digits_and_points_in_names", {gives("x2=4", 4.0L), gives("x2*2", 8.0L), gives("a.b=1", 1.0L),
                                        gives("a.b+1", 2.0L)}},
        // The expression of a definition may itself be a definition.
        {"definition_inside_a_definition", {gives("a=b=3", 3.0L), gives("b", 3.0L), gives("a+b", 6.0L)}},
        // Nothing checks that the part before "=" is a name.
        {"sum_as_a_name", {gives("2+3=5", 5.0L), gives("2+3=", 5.0L), gives("2+3", 5.0L)}},
        {"empty_name", {gives("=5", 5.0L)}},
        {"self_definition_of_an_unknown_name", {fails("z=z+1", calculation_failed), fails("z", calculation_failed)}},
        // The first "=" is not last, so 1+2 names the expression "=", the empty text.
        {"double_equals", {fails("1+2==", calculation_failed)}},
    });
}

TEST_F(variable_session, stored_formula_is_the_cleaned_text)
{
    expect_step(gives("y = 7 mod 2", 1.0L));
    expect_step(gives("root = 8 yroot 3", 2.0L, degrees, 4));
    const cad_cal::TVariable* y = stored("y");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->expression, "7%2");
    EXPECT_EQ(y->value, 1.0L);
    const cad_cal::TVariable* root = stored("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->expression, "8#3");
}

TEST_F(variable_session, variables_are_kept_in_order_of_definition_with_names_cut)
{
    expect_step(gives("first=1", 1.0L));
    expect_step(gives("abcdefghij=3", 3.0L));
    ASSERT_EQ(engine.variables().size(), 2U);
    EXPECT_EQ(engine.variables()[0].name, "first");
    EXPECT_EQ(engine.variables()[1].name, "abcdefgh");
}

TEST_F(variable_session, redefinition_replaces_name_formula_and_value)
{
    expect_step(gives("Ab=1", 1.0L));
    expect_step(gives("AB=2*3", 6.0L));
    ASSERT_EQ(engine.variables().size(), 1U);
    EXPECT_EQ(engine.variables()[0].name, "AB");
    EXPECT_EQ(engine.variables()[0].expression, "2*3");
    EXPECT_EQ(engine.variables()[0].value, 6.0L);
}

TEST_F(variable_session, reference_refreshes_only_the_stored_value)
{
    expect_step(gives("a=5", 5.0L));
    expect_step(gives("b=a+1", 6.0L));
    expect_step(gives("a=10", 10.0L));
    expect_step(gives("b", 11.0L));
    const cad_cal::TVariable* b = stored("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->expression, "a+1");
    EXPECT_EQ(b->value, 11.0L);

    // A reference that fails now leaves the last good value alone.
    expect_step(gives("a=1/2", 0.5L));
    expect_step(gives("b=10/a", 20.0L));
    expect_step(gives("a=0", 0.0L));
    expect_step(fails("b", division_by_zero));
    b = stored("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->value, 20.0L);
    EXPECT_EQ(b->expression, "10/a");
}

TEST_F(variable_session, failures_create_no_variable)
{
    expect_step(fails("q", calculation_failed));
    expect_step(fails("a=1/0", division_by_zero));
    expect_step(fails("1+2==", calculation_failed));
    expect_step(fails("z=z+1", calculation_failed));
    EXPECT_TRUE(engine.variables().empty());
}

TEST_F(variable_session, odd_names_are_stored_as_written)
{
    expect_step(gives("2+3=5", 5.0L));
    expect_step(gives("=7", 7.0L));
    EXPECT_NE(stored("2+3"), nullptr);
    const cad_cal::TVariable* unnamed = stored("");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->expression, "7");
}

// ---------------------------------------------------------------------------
// Nesting: variables that refer to themselves, and formulas whose references multiply.

TEST_F(variable_session, self_reference_is_stopped_at_the_next_use)
{
    expect_step(gives("a=5", 5.0L));
    // The definition itself reads the old formula of a, so it still succeeds.
    expect_step(gives("a=a+1", 6.0L));
    const cad_cal::TVariable* a = stored("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->expression, "a+1");
    EXPECT_EQ(a->value, 6.0L);

    expect_step(fails("a", stack_overflow));
    // The refused level is the first one beyond the bound.
    EXPECT_EQ(engine.deepest_nesting(), cad_cal::Engine::max_nesting_depth + 1);
    expect_step(fails("a+1", stack_overflow));
    expect_step(fails("b=a", stack_overflow));
    EXPECT_EQ(stored("b"), nullptr);
    EXPECT_EQ(stored("a")->value, 6.0L);

    // The engine is sound afterwards, and a plain redefinition mends the cycle.
    expect_step(gives("1+1", 2.0L));
    EXPECT_EQ(engine.deepest_nesting(), 0);
    EXPECT_EQ(engine.nested_evaluations(), 0);
    expect_step(gives("sqrt(sqrt(16))", 2.0L));
    EXPECT_EQ(engine.deepest_nesting(), 2);
    EXPECT_EQ(engine.nested_evaluations(), 2);
    expect_step(gives("a=3", 3.0L));
    expect_step(gives("a", 3.0L));
}

TEST_F(variable_session, cycle_through_two_variables_is_stopped)
{
    expect_step(gives("a=1", 1.0L));
    expect_step(gives("b=a+1", 2.0L));
    expect_step(gives("a=b+1", 3.0L));
    expect_step(fails("a", stack_overflow));
    expect_step(fails("b", stack_overflow));
    expect_step(fails("sqrt(b)", stack_overflow));
}

TEST_F(variable_session, self_reference_through_a_function_argument_is_stopped)
{
    expect_step(gives("s=16", 16.0L));
    expect_step(gives("s=sqrt(s)", 4.0L));
    expect_step(fails("s", stack_overflow));
}

TEST_F(variable_session, doubling_chain_is_stopped_by_the_count_of_evaluations)
{
    // Each letter doubles the previous one: a reference to the k-th letter takes
    // about 2^(k+1) nested evaluations, so p (2^15) stays well under 100,000 and
    // q (about 131,000) goes beyond it.
    expect_step(gives("a=1", 1.0L));
    extended expected = 1.0L;
    for (char letter = 'b'; letter <= 'p'; ++letter) {
        const char previous = static_cast<char>(letter - 1);
        expected *= 2.0L;
        expect_step(gives(std::string(1, letter) + "=" + previous + "+" + previous, expected));
    }
    expect_step(fails("q=p+p", stack_overflow));
    EXPECT_EQ(stored("q"), nullptr);
    // The count starts again with every text.
    expect_step(gives("p", 32768.0L));
    expect_step(gives("o+o", 32768.0L));
    expect_step(fails("p*sqrt(p)", stack_overflow));

    // References multiplying by 16 per letter: unchecked, each further letter would
    // cost sixteen times the time of the one before.
    expect_step(gives("m1=1", 1.0L));
    expect_step(gives("m2=m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1+m1", 16.0L));
    expect_step(gives("m3=m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2+m2", 256.0L));
    expect_step(gives("m4=m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3+m3", 4096.0L));
    expect_step(gives("m5=m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4+m4", 65536.0L));
    expect_step(fails("m6=m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5+m5", stack_overflow));
}

TEST_F(variable_session, deep_chain_is_stopped_near_256_levels)
{
    // v1=1, v2=v1+1, ...: the definition of vk nests k evaluations inside the top-level
    // one (its expression, then one stored formula per reference down to v1's "1").
    // 256 nested levels are allowed, so v256 is the last that can be defined.
    expect_step(gives("v1=1", 1.0L));
    int first_failure = 0;
    for (int k = 2; k <= 300 && first_failure == 0; ++k) {
        const std::string text = "v" + std::to_string(k) + "=v" + std::to_string(k - 1) + "+1";
        engine.angle_unit = degrees;
        if (evaluate(text)) {
            EXPECT_EQ(value, static_cast<extended>(k)) << text;
            EXPECT_TRUE(messages.empty()) << text;
        } else {
            first_failure = k;
            EXPECT_EQ(messages, std::vector<std::string>{std::string(stack_overflow)}) << text;
        }
    }
    EXPECT_EQ(first_failure, 257);
    // Everything defined below the limit is still usable.
    expect_step(gives("v200", 200.0L));
    expect_step(gives("v" + std::to_string(first_failure - 1) + "-1",
                      static_cast<extended>(first_failure - 2)));
}

}  // namespace
