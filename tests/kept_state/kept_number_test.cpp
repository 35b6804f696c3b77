// Kept numbers read back to the same 80 bits: the values whose texts are easy to get
// wrong, random bit patterns across the whole range, a process locale that writes a
// decimal comma, and the texts that must not read at all.

#include "kept_number.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <array>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

using cad_cal::extended;
using limits = std::numeric_limits<extended>;

// One value to write as text and read back, with a name for the case.
struct round_trip_case {
    std::string_view name;
    extended value;
};

// Prints only the name, since the value alone would not show which row failed.
void PrintTo(const round_trip_case& row, std::ostream* os)
{
    *os << row.name;
}

// Values at the edges of the format: zeros of both signs, the ends of the subnormal and normal
// ranges, infinities, and values whose texts need many digits.
const round_trip_case round_trip_cases[] = {
    {"one_tenth", 0.1L},
    {"one_third", 1.0L / 3.0L},
    {"two_thirds_negative", -2.0L / 3.0L},
    {"negative_zero", -0.0L},
    {"zero", 0.0L},
    {"smallest_subnormal", limits::denorm_min()},
    {"largest_subnormal", limits::min() - limits::denorm_min()},
    {"negative_subnormal", -3 * limits::denorm_min()},
    {"smallest_normal", limits::min()},
    {"largest_finite", limits::max()},
    {"most_negative_finite", -limits::max()},
    {"pi", 3.14159265358979323846264338327950288L},
    {"two_to_the_64", 18446744073709551616.0L},
    {"just_below_one", 1.0L - limits::epsilon() / 2},
    {"twenty_digit_integer", 12345678901234567890.0L},
    {"infinity", limits::infinity()},
    {"negative_infinity", -limits::infinity()},
};

class kept_number_round_trip : public ::testing::TestWithParam<round_trip_case> {};

TEST_P(kept_number_round_trip, reads_back_to_the_same_bits)
{
    // same_bits compares the representation, so a value that is equal but has other bits, such as
    // 0 for -0, fails.
    const extended value = GetParam().value;
    const std::string text = kept_number_text(value);
    const std::optional<extended> back = read_kept_number(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_TRUE(same_bits(*back, value)) << text << " read back as " << kept_number_text(*back);
}

INSTANTIATE_TEST_SUITE_P(values, kept_number_round_trip, ::testing::ValuesIn(round_trip_cases), row_name);

TEST(kept_number, the_sign_of_zero_survives)
{
    // Equal as numbers, so only the bits tell them apart: 1/-0 is -inf.
    EXPECT_EQ(kept_number_text(-0.0L), "-0");
    // A minus sign and a zero must read back as a zero with its sign bit set, not as plain zero.
    const std::optional<extended> back = read_kept_number("-0");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(std::signbit(*back));
}

TEST(kept_number, nan_reads_back_as_nan)
{
    // A NaN never equals itself and its bits are not compared here; the text only has to read back
    // as some NaN.
    const std::optional<extended> back = read_kept_number(kept_number_text(limits::quiet_NaN()));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(std::isnan(*back));
}

// Every finite extended value, not only the chosen ones: random signs, exponents
// (subnormals included) and significands, with the integer bit that the exponent implies.
TEST(kept_number, random_finite_values_read_back_to_the_same_bits)
{
    // A fixed seed, so a failing value comes back on every run.
    std::mt19937_64 random(20260512);
    for (int i = 0; i < 200'000; ++i) {
        const std::uint64_t significand_bits = random();
        // The remainder keeps the exponent from 0 to 0x7FFE, leaving out the all-ones exponent.
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);  // 0x7FFF: inf and NaN
        const std::uint16_t sign = (random() & 1U) != 0 ? 0x8000U : 0U;
        const std::uint64_t integer_bit = std::uint64_t{1} << 63;
        // The 80-bit format stores its integer bit: set for any nonzero exponent and cleared for
        // exponent 0, where the value is a subnormal or zero.
        const std::uint64_t significand =
            exponent == 0 ? significand_bits & ~integer_bit : significand_bits | integer_bit;
        const std::uint16_t sign_and_exponent = sign | exponent;
        extended value = 0;
        // Eight significand bytes, then the two bytes of sign and exponent; any bytes past these
        // ten keep the zero from the initialisation.
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &sign_and_exponent,
                    sizeof sign_and_exponent);
        ASSERT_TRUE(std::isfinite(value));

        const std::string text = kept_number_text(value);
        const std::optional<extended> back = read_kept_number(text);
        ASSERT_TRUE(back.has_value()) << text;
        // ASSERT stops the loop at the first failure instead of reporting thousands of them.
        ASSERT_TRUE(same_bits(*back, value)) << text << " read back as " << kept_number_text(*back);
    }
}

// Qt sets the C locale from the environment; a German one writes 0,1. The texts must
// not follow it either way.
TEST(kept_number, texts_do_not_follow_the_process_locale)
{
    // A copy, since the string setlocale returns can be overwritten by its next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* german = nullptr;
    // German and French both write a decimal comma; the name is tried in the two spellings that
    // systems use.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if ((german = std::setlocale(LC_ALL, name)) != nullptr) break;
    }
    // scripts/deps installs every locale (locales-all).
    ASSERT_NE(german, nullptr) << "no locale with a decimal comma is installed";
    // The current default, so it can be restored at the end.
    const QLocale previous_qt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Output keeps the point and this exponent form whatever the locale says.
    EXPECT_EQ(kept_number_text(0.1L), "0.1");
    EXPECT_EQ(kept_number_text(1.5e300L), "1.5e+300");
    const std::optional<extended> back = read_kept_number(kept_number_text(1.0L / 3.0L));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(same_bits(*back, 1.0L / 3.0L));
    // A comma is refused even under a locale that writes one.
    EXPECT_FALSE(read_kept_number("0,1").has_value());

    QLocale::setDefault(previous_qt);
    std::setlocale(LC_ALL, previous.c_str());
}

struct refused_case {
    std::string_view name;
    std::string_view text;
};

void PrintTo(const refused_case& row, std::ostream* os)
{
    *os << row.name;
}

// Texts read_kept_number must refuse: empty or cut short, forms kept_number_text does not write (a
// plus sign, blanks, hexadecimal, other letter cases, a signed nan), values beyond the range, and
// a text longer than any kept number.
constexpr refused_case refused_cases[] = {
    {"empty", ""},
    {"lone_minus", "-"},
    {"decimal_comma", "0,1"},
    {"leading_plus", "+1"},
    {"double_minus", "--1"},
    {"blank_before", " 1"},
    {"blank_after", "1 "},
    {"digits_beyond_the_range", "1e99999"},
    {"negative_digits_beyond_the_range", "-1.2e5000"},
    {"hexadecimal", "0x1p3"},
    {"exponent_without_digits", "1e"},
    {"words_in_other_cases", "Infinity"},
    {"nan_with_a_sign", "-nan"},
    {"longer_than_any_kept_number", "1.0000000000000000000000000000000000000000000000000000000000000001"},
    {"letters", "abc"},
};

class kept_number_refused : public ::testing::TestWithParam<refused_case> {};

TEST_P(kept_number_refused, does_not_read)
{
    // The text is quoted so the empty and blank cases show in the message.
    EXPECT_FALSE(read_kept_number(GetParam().text).has_value()) << '"' << GetParam().text << '"';
}

// Named by row_name from the shared test tables.
INSTANTIATE_TEST_SUITE_P(texts, kept_number_refused, ::testing::ValuesIn(refused_cases), row_name);

}  // namespace
