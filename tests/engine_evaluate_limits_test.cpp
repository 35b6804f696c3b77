// The limits of one evaluation: the working text, the token list, a number text and
// a name, each one byte or token beyond its bound failing with its message, and echoed
// texts cut on a whole UTF-8 character.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine_evaluation_support.h"
#include "engine_test_support.h"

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

TEST(evaluation_limits, working_text_holds_at_most_254_bytes)
{
    // Few tokens, so that only the length of the text counts.
    const std::string one_134 = std::string(133, '0') + "1";  // 134-byte number, 1
    const std::string two_119 = std::string(118, '0') + "2";
    const std::string two_120 = std::string(119, '0') + "2";
    ASSERT_EQ(one_134.size() + 1 + two_119.size(), 254U);

    {
        SCOPED_TRACE("254 bytes");
        expect_value(evaluate_fresh(one_134 + "+" + two_119), 3.0L);
    }
    {
        SCOPED_TRACE("254 bytes after removing blanks");
        expect_value(evaluate_fresh("  " + one_134 + " + " + two_119 + "  "), 3.0L);
    }
    {
        // "mod" becomes one character before the length counts.
        SCOPED_TRACE("256 bytes, 254 after replacing mod");
        const std::string seven_134 = std::string(133, '0') + "7";
        expect_value(evaluate_fresh(seven_134 + "mod" + std::string(118, '0') + "4"), 3.0L);
    }
    {
        SCOPED_TRACE("255 bytes");
        expect_failure(evaluate_fresh(one_134 + "+" + two_120), calculation_failed);
    }
    {
        SCOPED_TRACE("far too long");
        expect_failure(evaluate_fresh(repeat("1+", 200) + "1"), calculation_failed);
    }
}

TEST(evaluation_limits, token_list_holds_at_most_254_tokens)
{
    // Each "(-" adds three tokens ("(", the inserted 0 and "-") for two bytes.
    const auto negations = [](std::size_t pairs, std::size_t plus_ones) {
        return repeat("(-", pairs) + "1" + repeat(")", pairs) + repeat("+1", plus_ones);
    };
    // 4 * 60 + 1 + 2 * 6 = 253 tokens; 60 negations leave 1, and six ones are added.
    {
        SCOPED_TRACE("253 tokens");
        const std::string text = negations(60, 6);
        ASSERT_LE(text.size(), 254U);
        expect_value(evaluate_fresh(text), 7.0L);
    }
    // "(...)5" ends with two operands in a row, which makes the count even:
    // 1 + 4 * 60 + 1 + 2 * 5 + 1 + 1 = 254 tokens; the last operand is the result.
    {
        SCOPED_TRACE("254 tokens");
        const std::string text = "(" + negations(60, 5) + ")5";
        ASSERT_LE(text.size(), 254U);
        expect_value(evaluate_fresh(text), 5.0L);
    }
    // 4 * 60 + 1 + 2 * 7 = 255 tokens.
    {
        SCOPED_TRACE("255 tokens");
        const std::string text = negations(60, 7);
        ASSERT_LE(text.size(), 254U);
        expect_failure(evaluate_fresh(text), calculation_failed);
    }
    {
        SCOPED_TRACE("many more tokens");
        const std::string text = negations(80, 0);
        ASSERT_LE(text.size(), 254U);
        expect_failure(evaluate_fresh(text), calculation_failed);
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
