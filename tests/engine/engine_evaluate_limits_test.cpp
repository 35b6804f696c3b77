// The limits of one evaluation: the working text, the token list, a number text and
// a name, each one byte or token beyond its bound failing with its message, and echoed
// texts cut on a whole UTF-8 character.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_evaluation_support.h"
#include "engine/engine_test_support.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

using namespace engine_test;

std::string repeat(std::string_view piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

constexpr std::size_t max_text = cad_cal::Engine::max_working_text;

TEST(evaluation_limits, working_text_holds_at_most_its_capacity)
{
    // 256 terms of 128 bytes: few tokens, so that only the length of the text counts.
    const std::string term = std::string(126, '0') + "1+";  // 128 bytes, 1
    const std::string last = std::string(127, '0') + "1";   // 128 bytes, 1
    const std::string full = repeat(term, max_text / 128 - 1) + last;
    ASSERT_EQ(full.size(), max_text);
    const auto terms = static_cast<extended>(max_text / 128);

    {
        SCOPED_TRACE("at the capacity");
        expect_value(evaluate_fresh(full), terms);
    }
    {
        SCOPED_TRACE("at the capacity after removing blanks");
        expect_value(evaluate_fresh("  " + full + "  "), terms);
    }
    {
        // "mod" becomes one character before the length counts.
        SCOPED_TRACE("two bytes over, at the capacity after replacing mod");
        expect_value(evaluate_fresh(full.substr(0, full.size() - 2) + "mod1"), terms - 1);
    }
    {
        SCOPED_TRACE("one byte over");
        expect_failure(evaluate_fresh("0" + full), calculation_failed);
    }
}

TEST(evaluation_limits, a_sum_of_a_thousand_terms_is_evaluated)
{
    expect_value(evaluate_fresh(repeat(" 1 +", 999) + " 1"), 1000.0L);
    // Long terms too: 16 bytes a term, every partial sum exact.
    expect_value(evaluate_fresh(repeat("123456789012345+", 999) + "123456789012345"), 123456789012345000.0L);
}

TEST(evaluation_limits, token_list_holds_one_token_less_than_a_stack)
{
    ASSERT_EQ(cad_cal::Engine::max_tokens + 1, cad_cal::Engine::stack_capacity);
    // 2n + 1 tokens.
    const auto sum = [](std::size_t pluses) { return repeat("1+", pluses) + "1"; };
    {
        SCOPED_TRACE("as many tokens as the list holds");
        expect_value(evaluate_fresh(sum(999)), 1000.0L);
    }
    {
        // "(...)5" ends with two operands in a row, which makes the count even:
        // 1 + 2 * 998 + 1 + 1 + 1 = 2000 tokens.
        SCOPED_TRACE("one token more");
        expect_failure(evaluate_fresh("(" + sum(998) + ")5"), calculation_failed);
    }
    {
        // Each "(-" adds three tokens ("(", the inserted 0 and "-") for two bytes.
        SCOPED_TRACE("signs in parentheses fill the stacks to the last place");
        const std::size_t pairs = (cad_cal::Engine::max_tokens - 1) / 4;  // 4 tokens a pair with its ")"
        expect_value(evaluate_fresh(repeat("(-", pairs) + "1" + std::string(pairs, ')')), pairs % 2 == 0 ? 1.0L : -1.0L);
        expect_failure(evaluate_fresh(repeat("(-", pairs + 1) + "1" + std::string(pairs + 1, ')')), calculation_failed);
    }
}

TEST(evaluation_limits, number_text_holds_at_most_134_bytes)
{
    {
        SCOPED_TRACE("134 digits");
        expect_value(evaluate_fresh("1" + std::string(133, '0')), 1e133L);
    }
    {
        SCOPED_TRACE("134 bytes with a point");
        expect_value(evaluate_fresh("1." + std::string(132, '0')), 1.0L);
    }
    {
        SCOPED_TRACE("135 digits");
        const std::string digits = "1" + std::string(134, '0');
        expect_failure(evaluate_fresh(digits), std::string(number_too_long) + digits);
    }
    {
        SCOPED_TRACE("200 digits echo the first 135");
        const std::string digits = "9" + std::string(199, '1');
        expect_failure(evaluate_fresh(digits + "+1"), std::string(number_too_long) + digits.substr(0, 135));
    }
}

TEST(evaluation_limits, names_hold_at_most_16_bytes)
{
    {
        // Accepted as a name; it is just not defined.
        SCOPED_TRACE("16 letters");
        expect_failure(evaluate_fresh("abcdefghijklmnop"), calculation_failed);
    }
    {
        SCOPED_TRACE("16 letters as a function");
        expect_failure(evaluate_fresh("abcdefghijklmnop(1)"), "错误的函数:ABCDEFGHIJKLMNOP");
    }
    {
        SCOPED_TRACE("17 letters");
        expect_failure(evaluate_fresh("abcdefghijklmnopq"),
                       std::string(symbol_too_long) + "abcdefghijklmnopq");
    }
    {
        SCOPED_TRACE("17 letters as a function");
        expect_failure(evaluate_fresh("abcdefghijklmnopq(1)+1"),
                       std::string(symbol_too_long) + "abcdefghijklmnopq");
    }
    {
        SCOPED_TRACE("digits and points continue a name");
        expect_failure(evaluate_fresh("x1234567890.1234567"), std::string(symbol_too_long) + "x1234567890.1234567");
    }
    {
        SCOPED_TRACE("200 letters echo the first 135");
        const std::string name = repeat("abcdefghij", 20);
        expect_failure(evaluate_fresh(name + "*2"), std::string(symbol_too_long) + name.substr(0, 135));
    }
}

TEST(evaluation_limits, echoed_text_ends_on_a_whole_utf8_character)
{
    const std::string zhong = "中";     // three bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    struct built_case {
        std::string name, text, message;
    };
    const built_case cases[] = {
        // 1 + 3 * 44 = 133 bytes are whole; the 45th character is cut after 2 of its 3 bytes.
        {"number_cut_inside_a_character", "1" + repeat(zhong, 50), std::string(number_too_long) + "1" + repeat(zhong, 44)},
        // 3 + 3 * 44 = 135 bytes: the cut falls between two characters.
        {"number_cut_between_characters", "123" + repeat(zhong, 50), std::string(number_too_long) + "123" + repeat(zhong, 44)},
        {"number_cut_inside_a_four_byte_character", "1" + repeat(smile, 40),
         std::string(number_too_long) + "1" + repeat(smile, 33)},
        {"name_cut_inside_a_character", "a" + repeat(zhong, 60), std::string(symbol_too_long) + "a" + repeat(zhong, 44)},
        {"name_cut_after_one_byte", "ab" + repeat(zhong, 60), std::string(symbol_too_long) + "ab" + repeat(zhong, 44)},
        // Names are counted in bytes: 2 + 5 * 3 = 17.
        {"short_name_over_16_bytes", "ab" + repeat(zhong, 5), std::string(symbol_too_long) + "ab" + repeat(zhong, 5)},
        // 1 + 5 * 3 = 16 bytes is still a name, just an undefined one.
        {"name_of_16_bytes", "a" + repeat(zhong, 5), std::string(calculation_failed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.name, c.text));
        expect_failure(evaluate_fresh(c.text), c.message);
    }
}

}  // namespace
