// The check of a text against the bounds of an evaluation, made without evaluating:
// each row says which bound the text passes, and the engine agrees (a text within
// every bound evaluates; one beyond a bound fails).

#include "cad_cal.h"
#include "engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using cad_cal::limit_excess;

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

std::string sum(std::size_t terms, std::string_view term = "1")
{
    std::string text(term);
    for (std::size_t i = 1; i < terms; ++i) text.append(" + ").append(term);
    return text;
}

struct limit_case {
    std::string name;
    std::string text;
    std::optional<limit_excess> excess;
};

void PrintTo(const limit_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.text.substr(0, 60) << (row.text.size() > 60 ? "...]" : "]");
}

constexpr std::size_t max_text = cad_cal::Engine::max_working_text;
const std::string long_number = "1" + std::string(cad_cal::Engine::max_number_text - 1, '0');

const limit_case limit_cases[] = {
    {"short_sum", "12 + 3 * 2", std::nullopt},
    {"thousand_terms", sum(1000), std::nullopt},
    {"thousand_and_one_terms", sum(1001), limit_excess::tokens},
    // Blanks and the operator words shrink before the length counts, as they do for
    // the engine: "mod" is one token of one byte.
    {"thousand_mods", repeat("7 mod ", 999) + "5", std::nullopt},
    {"leading_signs_count_their_zero", repeat("(-", 499) + "1" + std::string(499, ')'), std::nullopt},
    {"one_more_leading_sign", repeat("(-", 500) + "1" + std::string(500, ')'), limit_excess::tokens},
    // A call is one token of its level; its argument has a list of its own.
    {"call_around_a_full_list", "2 * sqrt(" + sum(1000) + ")", std::nullopt},
    {"call_around_a_list_one_too_long", "2 * sqrt(" + sum(1001) + ")", limit_excess::tokens},
    // A signed argument is read as "0.0" and the sign: one token more than it shows.
    {"signed_argument_at_the_limit", "abs(-" + sum(999) + ")", std::nullopt},
    {"signed_argument_over_the_limit", "abs(-" + sum(999) + "+1)", limit_excess::tokens},
    {"full_working_text", repeat(std::string(126, '0') + "1+", max_text / 128 - 1) + std::string(127, '0') + "1",
     std::nullopt},
    {"working_text_one_byte_over", "0" + repeat(std::string(126, '0') + "1+", max_text / 128 - 1) +
                                       std::string(127, '0') + "1",
     limit_excess::working_text},
    {"longest_number", long_number + " + 1", std::nullopt},
    {"number_one_digit_too_long", long_number + "0 + 1", limit_excess::number_text},
    {"number_too_long_inside_a_call", "sin(" + long_number + "0)", limit_excess::number_text},
    {"exponent_sign_belongs_to_the_number", "1.5e-3 + " + long_number, std::nullopt},
    {"calls_nested_to_the_limit", repeat("abs(", 256) + "1" + std::string(256, ')'), std::nullopt},
    {"calls_nested_one_too_deep", repeat("abs(", 257) + "1" + std::string(257, ')'), limit_excess::nesting},
    {"unclosed_calls_nest_too", repeat("abs(", 257) + "1", limit_excess::nesting},
    {"parentheses_are_no_nesting", std::string(999, '(') + "7" + std::string(999, ')'), std::nullopt},
    {"name_too_long", "abcdefghijklmnopq(1)", limit_excess::name},
};

class text_limits : public testing::TestWithParam<limit_case> {};

TEST_P(text_limits, tells_the_first_bound_a_text_passes)
{
    EXPECT_EQ(cad_cal::exceeded_limit(GetParam().text), GetParam().excess);
}

TEST_P(text_limits, agrees_with_the_engine)
{
    const limit_case& row = GetParam();
    cad_cal::Engine engine;
    const cad_cal::evaluation got = engine.evaluate(row.text);
    if (!row.excess) {
        EXPECT_NE(got.value(), nullptr) << "a text within the bounds failed: "
                                        << (got.failure()->report ? got.failure()->report->text : "no message");
        return;
    }
    ASSERT_NE(got.failure(), nullptr) << "a text beyond a bound gave a value";
}

INSTANTIATE_TEST_SUITE_P(engine, text_limits, testing::ValuesIn(limit_cases),
                         [](const auto& row) { return row.param.name; });

TEST(text_limits, cleaning_removes_blanks_and_shrinks_the_operator_words)
{
    EXPECT_EQ(cad_cal::cleaned_text(" 7 mod 2 + 8 yroot 3 "), "7%2+8#3");
}

}  // namespace
