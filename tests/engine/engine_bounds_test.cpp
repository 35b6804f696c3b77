// Texts of any length and any nesting get a value or one clean failure: the length
// limit is checked before anything else looks at a long text, nesting within the
// limit is evaluated, and the two nesting bounds stop definitions whose references
// go deep or multiply.

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;

constexpr std::size_t sixty_four_kb = 64 * 1024;

// piece repeated until the text holds `bytes` bytes (the last copy cut short).
std::string filled(std::string_view piece, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes) text.append(piece.substr(0, std::min(piece.size(), bytes - text.size())));
    return text;
}

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

class bounded_engine : public testing::Test, public messaging_engine {
protected:
    // One failure with exactly this message, nothing defined, and the engine sound after it.
    void expect_clean_failure(const std::string& text, std::string_view message)
    {
        const std::size_t variables_before = engine.variables().size();
        EXPECT_FALSE(evaluate(text)) << "succeeded with " << show(value);
        EXPECT_TRUE(engine.engine_failed);
        EXPECT_EQ(messages, std::vector<std::string>{std::string(message)});
        EXPECT_EQ(engine.variables().size(), variables_before);
        EXPECT_TRUE(evaluate("1+1"));
        EXPECT_TRUE(same_value(value, 2.0L));
    }
};

struct long_text_case {
    std::string_view name;
    std::string text;
};

TEST_F(bounded_engine, texts_of_64_kb_fail_cleanly_before_anything_is_evaluated)
{
    const long_text_case cases[] = {
        {"digits", filled("1234567890", sixty_four_kb)},
        {"open_parentheses", filled("(", sixty_four_kb)},
        {"open_calls", filled("sin(", sixty_four_kb)},
        {"minus_signs", filled("-", sixty_four_kb)},
        {"sum_of_ones", filled("1+", sixty_four_kb - 1) + "1"},
        {"variable_definition", "x=" + filled("1+", sixty_four_kb - 3) + "1"},
        {"variable_with_a_long_name", filled("abc", sixty_four_kb) + "=1"},
        {"letters", filled("a", sixty_four_kb)},
        {"mod_words_each_one_byte_after_cleaning", filled("mod", sixty_four_kb)},
        {"equals_signs", filled("=", sixty_four_kb)},
        {"exponent_pieces", filled("1e+", sixty_four_kb)},
        {"chinese_text", filled("中", sixty_four_kb)},
    };
    for (const long_text_case& row : cases) {
        SCOPED_TRACE(row.name);
        expect_clean_failure(row.text, calculation_failed);
        EXPECT_EQ(engine.deepest_nesting(), 0) << "the long text reached the nested stages";
    }
}

TEST_F(bounded_engine, blanks_do_not_count_towards_the_limit)
{
    ASSERT_TRUE(evaluate(std::string(sixty_four_kb, ' ') + "1+2" + std::string(sixty_four_kb, ' ')));
    EXPECT_TRUE(same_value(value, 3.0L));
    EXPECT_TRUE(messages.empty());
}

struct nested_case {
    std::string_view name;
    std::string text;
    extended expected;
    int depth;
};

TEST_F(bounded_engine, deep_nesting_within_254_bytes_is_evaluated)
{
    const nested_case cases[] = {
        // 63 calls of 4 bytes and the argument fill 253 bytes; the missing ")" are allowed.
        {"unclosed_calls", repeat("abs(", 63) + "1", 1.0L, 63},
        {"closed_calls", repeat("abs(", 50) + "1" + std::string(50, ')'), 1.0L, 50},
        {"calls_in_parentheses", repeat("(sqr(", 25) + "1" + repeat("))", 25), 1.0L, 25},
        {"parentheses_only", std::string(126, '(') + "7" + std::string(126, ')'), 7.0L, 0},
        {"signs_in_parentheses", repeat("(-", 60) + "1" + std::string(60, ')'), 1.0L, 0},
    };
    for (const nested_case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_LE(row.text.size(), cad_cal::Engine::max_working_text);
        ASSERT_TRUE(evaluate(row.text)) << (messages.empty() ? "no message" : messages.front());
        EXPECT_TRUE(same_value(value, row.expected));
        EXPECT_EQ(engine.deepest_nesting(), row.depth);
    }
}

TEST_F(bounded_engine, unbalanced_nesting_within_254_bytes_fails_cleanly)
{
    const long_text_case cases[] = {
        {"open_parentheses_without_operands", std::string(127, '(') + "1"},
        {"closing_parentheses_without_opening", std::string(1, '1').append(200, ')')},
        {"calls_closed_too_often", repeat("abs(", 31) + "1" + std::string(93, ')')},
        {"empty_innermost_call", repeat("abs(", 62) + ")"},
    };
    for (const long_text_case& row : cases) {
        SCOPED_TRACE(row.name);
        ASSERT_LE(row.text.size(), cad_cal::Engine::max_working_text);
        expect_clean_failure(row.text, calculation_failed);
    }
}

TEST_F(bounded_engine, a_self_reference_stops_one_level_beyond_256)
{
    ASSERT_TRUE(evaluate("z=5"));
    ASSERT_TRUE(evaluate("z=z+1"));
    expect_clean_failure("z", stack_overflow);
    ASSERT_FALSE(evaluate("z"));
    EXPECT_EQ(engine.deepest_nesting(), cad_cal::Engine::max_nesting_depth + 1);
    EXPECT_LE(engine.nested_evaluations(), cad_cal::Engine::max_nested_evaluations);
}

// References that multiply: each stored formula fills the working text with 126
// references to the one before, so every level multiplies the work by 126. (The
// benchmark measures the same chain with a full-length formula at the bottom, the
// slowest text found; here the bottom is "1" to keep the test quick.)
TEST_F(bounded_engine, multiplying_references_stop_at_the_count_of_evaluations)
{
    const auto formula = [](std::string_view name, std::string_view term) {
        std::string text(name);
        text.append(1, '=').append(term);
        // A definition of 254 bytes: a stored formula keeps at most 255.
        while (text.size() + 1 + term.size() <= 254) text.append(1, '+').append(term);
        return text;
    };
    ASSERT_TRUE(evaluate("a=1"));
    ASSERT_TRUE(evaluate(formula("b", "a")));
    EXPECT_EQ(engine.nested_evaluations(), 1 + 126);
    EXPECT_EQ(engine.deepest_nesting(), 2);
    ASSERT_TRUE(evaluate(formula("c", "b")));
    EXPECT_EQ(engine.nested_evaluations(), 1 + 126 + 126 * 126);
    EXPECT_TRUE(same_value(value, 126.0L * 126.0L));

    expect_clean_failure(formula("d", "c"), stack_overflow);
    ASSERT_FALSE(evaluate(formula("d", "c")));
    // The evaluation that went beyond the count is the last one counted: the failure
    // stops every evaluation still open above it.
    EXPECT_EQ(engine.nested_evaluations(), cad_cal::Engine::max_nested_evaluations + 1);
    EXPECT_EQ(engine.deepest_nesting(), 4);
    EXPECT_EQ(engine.variables().size(), 3U);
}

}  // namespace
