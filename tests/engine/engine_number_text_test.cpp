// Number texts read into extended values: the decimal grammar every reader accepts,
// overflow and underflow, the texts no reader accepts, the conversion that throws the
// system's message, and reading that does not depend on the global locale.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "number_text.h"

#include <clocale>
#include <limits>
#include <locale>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::show;

// The smallest positive subnormal extended value; "3e-4951" is expected to round up to it rather
// than to zero.
constexpr extended denorm_min = std::numeric_limits<extended>::denorm_min();

struct text_case {
    std::string_view name, text;
    extended expected;
};

// Texts every reader accepts, with the correctly rounded value of each.
const text_case grammar_cases[] = {
    {"integer", "12", 12.0L},
    {"decimal", "1.5", 1.5L},
    {"point_first", ".5", 0.5L},
    {"point_last", "5.", 5.0L},
    {"lone_point_is_zero", ".", 0.0L},
    {"lone_point_with_exponent_is_zero", ".e5", 0.0L},
    {"exponent", "1e5", 1e5L},
    {"upper_case_exponent", "1E5", 1e5L},
    {"plus_exponent", "1e+5", 1e5L},
    {"minus_exponent", "1e-5", 1e-5L},
    {"point_and_exponent", "2.5E-3", 2.5e-3L},
    {"leading_zeros", "0000000000000000000000000001", 1.0L},
    // Extended precision: none of these survives a trip through double.
    {"tenth_correctly_rounded", "0.1", 0.1L},
    {"one_point_one", "1.1", 1.1L},
    {"twenty_digits", "12345678901234567890", 12345678901234567890.0L},
    {"pi_digits", "3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
    {"avogadro", "6.02214076e23", 6.02214076e23L},
    {"small", "9.87654321e-300", 9.87654321e-300L},
    {"beyond_double_range", "1e4000", 1e4000L},
    {"near_largest", "1.18e4932", 1.18e4932L},
    // Underflow is the nearest representable value, subnormals included.
    {"subnormal", "1e-4950", 1e-4950L},
    {"rounds_up_to_smallest_subnormal", "3e-4951", denorm_min},
    {"underflow_to_zero", "1e-5000", 0.0L},
    {"zero_with_huge_exponent", "0e99999999999999999999", 0.0L},
    {"exponent_beyond_any_int_underflows", "1e-99999999999999999999", 0.0L},
};

// ASSERT_TRUE returns from this helper only, so the first row that fails to read skips the
// remaining rows of that table while the calling test goes on.
void expect_parsed(std::span<const text_case> cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        // An empty optional means the text lies outside the grammar; an out-of-range text still
        // yields a value.
        const std::optional<extended> got = cad_cal::parse_number_text(c.text);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(same_value(*got, c.expected));
    }
}

TEST(parse_number_text, reads_the_decimal_grammar)
{
    expect_parsed(grammar_cases);
}

// Here overflow gives infinity rather than an empty optional, while text_to_number throws for
// these same texts. "1.19e4932" lies just above the largest finite value, whereas "1.18e4932" in
// the grammar table lies just below it.
TEST(parse_number_text, overflow_is_infinity)
{
    const text_case cases[] = {
        {"beyond_largest", "1.19e4932", inf},
        {"huge_exponent", "1e5000", inf},
        {"exponent_beyond_any_int", "1e99999999999999999999", inf},
    };
    expect_parsed(cases);
}

TEST(parse_number_text, long_digit_runs_are_read_in_full)
{
    // Both texts have 301 characters past any point: big is 1 followed by 300 zeros, or 1e300, and
    // tiny puts its 1 in the 301st decimal place, or 1e-301.
    const std::string big = "1" + std::string(300, '0');
    const std::string tiny = "0." + std::string(300, '0') + "1";
    const std::optional<extended> got_big = cad_cal::parse_number_text(big);
    const std::optional<extended> got_tiny = cad_cal::parse_number_text(tiny);
    ASSERT_TRUE(got_big.has_value());
    ASSERT_TRUE(got_tiny.has_value());
    EXPECT_TRUE(same_value(*got_big, 1e300L));
    EXPECT_TRUE(same_value(*got_tiny, 1e-301L));
}

// The tokenizer never hands a sign or a blank to the reader, so these are not numbers.
constexpr std::string_view texts_no_reader_accepts[] = {
    "", "abc", "1.2.3", "1e", "1e+", "1e-", "e5", "1,5", "--5", "+-5", "1 2", "5x", "0x10",
    "inf", "nan", "1e5.5", "1e5e5", "- 5", "1e--5", "+",
};

TEST(parse_number_text, rejects_texts_outside_the_grammar)
{
    // The shared list is copied so that texts text_to_number would accept, because they carry a
    // sign or blanks, can be added for this reader alone.
    std::vector<std::string_view> texts(std::begin(texts_no_reader_accepts), std::end(texts_no_reader_accepts));
    // Only the whole text counts: no sign and no blanks at this level.
    texts.insert(texts.end(), {"-1", "+1", " 1", "1 ", "3$4"});
    for (const std::string_view text : texts) {
        SCOPED_TRACE("text \"" + std::string(text) + "\"");
        const std::optional<extended> got = cad_cal::parse_number_text(text);
        // The streamed message is evaluated only when the check fails, so *got is dereferenced
        // only when it holds a value.
        EXPECT_FALSE(got.has_value()) << "read as " << show(*got);
    }
}

TEST(text_to_number, reads_the_grammar_with_blanks_and_sign)
{
    // Every grammar row must read the same through both text_to_number and text_to_number_or_zero
    // before the rows with blanks and signs are tried.
    for (const auto& c : grammar_cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        EXPECT_TRUE(same_value(cad_cal::text_to_number(c.text), c.expected));
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero(c.text), c.expected));
    }
    const text_case cases[] = {
        {"blanks_around", "  12  ", 12.0L},
        {"plus_sign", "+5", 5.0L},
        {"minus_sign", "-5", -5.0L},
        {"sign_and_point", "+.5", 0.5L},
        {"sign_and_exponent_with_blanks", "  -2.5E+2  ", -250.0L},
        {"negative_small", "-.5e-3", -0.5e-3L},
        {"negative_underflow_is_zero", "-1e-5000", 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": text \"" + std::string(c.text) + "\"");
        EXPECT_TRUE(same_value(cad_cal::text_to_number(c.text), c.expected));
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero(c.text), c.expected));
    }
}

TEST(text_to_number, unreadable_or_overflowing_text_throws_the_conversion_message)
{
    // The rejected texts are followed by overflowing ones, so each must throw from text_to_number
    // and give zero from text_to_number_or_zero.
    std::vector<std::string_view> texts(std::begin(texts_no_reader_accepts), std::end(texts_no_reader_accepts));
    // Overflow is a failure here, unlike inside expressions.
    texts.insert(texts.end(), {"1e5000", "-1e5000", "1.19e4932", "1e99999999999999999999"});
    for (const std::string_view text : texts) {
        SCOPED_TRACE("text \"" + std::string(text) + "\"");
        // For the text "1e5000" the message reads: '1e5000' is not a valid floating point value.
        const std::string expected_message = "'" + std::string(text) + "' is not a valid floating point value.";
        try {
            const extended got = cad_cal::text_to_number(text);
            // This line is reached only when no exception is thrown; an exception of any other
            // type escapes the try and is reported by the framework as uncaught.
            ADD_FAILURE() << "no exception; read as " << show(got);
        } catch (const cad_cal::conversion_error& error) {
            EXPECT_EQ(std::string(error.what()), expected_message);
            EXPECT_EQ(error.text(), std::string(text));
        }
        // The value starts at -1 so that the check below passes only if text_to_number_or_zero
        // really returned zero; a throw leaves -1 and fails it.
        extended got = -1.0L;
        EXPECT_NO_THROW(got = cad_cal::text_to_number_or_zero(text));
        EXPECT_TRUE(same_value(got, 0.0L));
    }
}

TEST(text_to_number, conversion_error_is_an_invalid_argument)
{
    // conversion_error is caught as std::invalid_argument, so callers that catch the standard type
    // also see it.
    EXPECT_THROW((void)cad_cal::text_to_number("12a"), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// Locale independence: the keypad runs under whatever locale the desktop sets, and
// a decimal comma there must not change how "1.5" reads.

class global_locale_guard {
public:
    // Both the C++ global locale and the C locale name are saved; the name is copied into a string
    // because the pointer setlocale returns may be overwritten by later calls.
    global_locale_guard() : saved_cpp_(std::locale()), saved_c_(std::setlocale(LC_ALL, nullptr)) {}
    ~global_locale_guard()
    {
        // Both globals are restored on scope exit, including after an early continue or a failed
        // assertion.
        std::locale::global(saved_cpp_);
        std::setlocale(LC_ALL, saved_c_.c_str());
    }
    global_locale_guard(const global_locale_guard&) = delete;
    // Copying is disabled so each saved state is restored exactly once.
    global_locale_guard& operator=(const global_locale_guard&) = delete;

private:
    std::locale saved_cpp_;
    std::string saved_c_;
};

// Sets the C++ and the C global locale; false when the machine lacks it.
bool use_global_locale(const std::string& name)
{
    // The std::locale constructor throws runtime_error for a name the system lacks. A null result
    // from setlocale also reports false, though by then the C++ global may already have changed;
    // the caller's guard undoes that.
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
        return false;
    }
    return std::setlocale(LC_ALL, name.c_str()) != nullptr;
}

std::vector<std::string> locales_to_try()
{
    // "C" and "C.UTF-8" are always tried, and at most one decimal-comma locale is added to them.
    std::vector<std::string> names = {"C", "C.UTF-8"};
    // The first decimal-comma locale installed, if any.
    for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // A guard inside the loop restores the globals after each probe, so probing leaves the
        // process locale as it was.
        const global_locale_guard guard;
        // A decimal point of "," in the C locale data marks a locale in which locale-sensitive
        // readers would take "1,5" as one and a half.
        if (use_global_locale(candidate) && std::string_view(std::localeconv()->decimal_point) == ",") {
            names.emplace_back(candidate);
            break;
        }
    }
    return names;
}

TEST(number_texts, read_the_same_under_any_global_locale)
{
    // Each locale is set inside its own guard, so one iteration's locale never leaks into the next
    // or into other tests.
    for (const std::string& name : locales_to_try()) {
        SCOPED_TRACE("locale " + name);
        const global_locale_guard guard;
        if (!use_global_locale(name)) {
            continue;  // "C.UTF-8" is missing on some systems; "C" never is
        }
        // Under a comma locale, "1.5" must still read as 1.5 and "1,5" must still be rejected,
        // through every reader as well as the engine.
        EXPECT_TRUE(same_value(cad_cal::text_to_number("1.5"), 1.5L));
        EXPECT_TRUE(same_value(cad_cal::text_to_number(" -2.25e+1 "), -22.5L));
        EXPECT_THROW((void)cad_cal::text_to_number("1,5"), cad_cal::conversion_error);
        EXPECT_TRUE(same_value(cad_cal::text_to_number_or_zero("1,5"), 0.0L));
        const std::optional<extended> parsed = cad_cal::parse_number_text("0.1");
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(same_value(*parsed, 0.1L));
        EXPECT_FALSE(cad_cal::parse_number_text("0,1").has_value());

        // A whole expression goes through the engine too; "1,5+1" must fail instead of reading its
        // comma as a decimal point.
        cad_cal::Engine engine;
        extended value = 0;
        EXPECT_TRUE(engine.evaluate_expression("1.5+0.25", value));
        EXPECT_TRUE(same_value(value, 1.75L));
        EXPECT_FALSE(engine.evaluate_expression("1,5+1", value));
    }
}

}  // namespace
