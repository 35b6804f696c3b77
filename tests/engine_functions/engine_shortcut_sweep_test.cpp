// The shortcuts that answer without a full MPFR function, swept against MPFR itself:
// the sine, cosine and tangent at whole degrees and gradians (the exact values and
// the tables of kept values), and the powers with a whole-and-a-half exponent that
// are square roots of exact powers. Every swept argument must give MPFR's own
// correctly rounded value, sign of zero included; a wrong table index, a lost sign or
// a double rounding shows as a wrong bit here.
//
// The reference is MPFR at 64 bits, called directly: every swept value lies in the
// normal range, so the default exponent range rounds it once, as the extended type would.

#include <gtest/gtest.h>

#include "cad_cal.h"
#include "engine/engine_test_support.h"
#include "exact_results.h"
#include "mpfr_functions.h"
#include "numeric.h"

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace engine_test;
using engine_test::nan;
using engine_test::show;

using mpfr_of_turn = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

// One MPFR number of the extended precision, for the references.
class reference_number {
public:
    reference_number() { mpfr_init2(value_, 64); }
    ~reference_number() { mpfr_clear(value_); }
    reference_number(const reference_number&) = delete;
    reference_number& operator=(const reference_number&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

extended mpfr_of_angle(mpfr_of_turn function, extended x, unsigned long turn)
{
    reference_number argument;
    reference_number result;
    mpfr_set_ld(argument.get(), x, MPFR_RNDN);
    function(result.get(), argument.get(), turn, MPFR_RNDN);
    return mpfr_get_ld(result.get(), MPFR_RNDN);
}

extended mpfr_power(extended base, extended exponent)
{
    reference_number b;
    reference_number e;
    reference_number result;
    mpfr_set_ld(b.get(), base, MPFR_RNDN);
    mpfr_set_ld(e.get(), exponent, MPFR_RNDN);
    mpfr_pow(result.get(), b.get(), e.get(), MPFR_RNDN);
    return mpfr_get_ld(result.get(), MPFR_RNDN);
}

struct angle_function {
    std::string_view name;
    mpfr_of_turn reference;
};

constexpr angle_function angle_functions[] = {
    {"SIN", mpfr_sinu},
    {"COS", mpfr_cosu},
    {"TAN", mpfr_tanu},
};

struct angle_unit_turn {
    std::int32_t unit;
    unsigned long turn;
};

constexpr angle_unit_turn units[] = {{degrees, 360}, {gradians, 400}};

// Every whole angle of three turns on either side of 0, so each place on the circle
// comes with both signs and from several turns; and whole angles far out, up to
// beyond 2^64, where the reduction by the turn must still be exact.
std::vector<extended> whole_angles(unsigned long turn)
{
    std::vector<extended> angles;
    const auto reach = static_cast<long>(3 * turn);
    for (long k = -reach; k <= reach; ++k) angles.push_back(static_cast<extended>(k));
    for (int shift = 10; shift <= 120; shift += 5) {
        for (const extended odd : {1.0L, 3.0L, 7.0L, 45.0L, 1234567.0L, 0xfffffffffffffffLL * 1.0L}) {
            angles.push_back(std::ldexp(odd, shift) + static_cast<extended>(shift));
            angles.push_back(-std::ldexp(odd, shift) - 1);
        }
    }
    return angles;
}

bool is_tangent_pole(extended x, unsigned long turn)
{
    const auto half = static_cast<extended>(turn / 2);
    return std::fmod(std::fabs(x), half) == half / 2;
}

TEST(shortcut_sweep, sine_cosine_and_tangent_at_whole_angles_are_mpfrs_values)
{
    for (const angle_unit_turn& u : units) {
        messaging_engine run(u.unit);
        for (const extended x : whole_angles(u.turn)) {
            for (const angle_function& f : angle_functions) {
                if (f.name == "TAN" && is_tangent_pole(x, u.turn)) continue;  // a failure, tested elsewhere
                const extended engine_value = run.engine.apply_function(std::string(f.name), x);
                const extended expected = mpfr_of_angle(f.reference, x, u.turn);
                ASSERT_TRUE(identical(engine_value, expected))
                    << f.name << "(" << show(x) << "), turn " << u.turn;
                ASSERT_FALSE(run.engine.engine_failed);
            }
        }
    }
}

// The kept values answer exactly the whole angles whose value is not 0 and not a
// pole, and nothing else: other arguments go on to MPFR.
TEST(shortcut_sweep, kept_angle_values_answer_only_whole_angles_off_the_zeros_and_poles)
{
    using cad_cal::trigonometric;
    struct kept_case {
        std::string_view name;
        trigonometric function;
        extended x;
        unsigned long turn;
        bool answers;
    };
    const kept_case cases[] = {
        {"sine_of_whole_degree", trigonometric::sine, 47.0L, 360, true},
        {"cosine_of_negative_whole_degree", trigonometric::cosine, -61.0L, 360, true},
        {"tangent_of_whole_gradian", trigonometric::tangent, 133.0L, 400, true},
        {"sine_of_a_fraction", trigonometric::sine, 47.5L, 360, false},
        {"sine_just_above_a_whole_degree", trigonometric::sine, std::nextafter(47.0L, 48.0L), 360, false},
        {"sine_zero", trigonometric::sine, 0.0L, 360, false},
        {"sine_minus_half_turn", trigonometric::sine, -180.0L, 360, false},
        {"cosine_right_angle", trigonometric::cosine, 90.0L, 360, false},
        {"tangent_half_turn", trigonometric::tangent, 200.0L, 400, false},
        {"tangent_pole", trigonometric::tangent, 270.0L, 360, false},
        {"infinity", trigonometric::sine, inf, 360, false},
        {"not_a_number", trigonometric::cosine, nan, 400, false},
        {"no_table_for_other_turns", trigonometric::sine, 5.0L, 100, false},
    };
    for (const kept_case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + show(c.x) + ", turn " + std::to_string(c.turn));
        EXPECT_EQ(cad_cal::correctly_rounded_at_whole_angle(c.function, c.x, c.turn).has_value(), c.answers);
    }
}

// Bases whose powers the shortcut can answer (small whole numbers, binary fractions,
// one-digit decimals whose 64-bit significand is odd) and exponents 0.5 to 40.5.
TEST(shortcut_sweep, powers_with_half_whole_exponents_are_mpfrs_values)
{
    std::vector<extended> bases;
    for (int n = 1; n <= 300; ++n) bases.push_back(static_cast<extended>(n));
    for (int n = 1; n <= 64; ++n) bases.push_back(std::ldexp(static_cast<extended>(n), -6));
    for (int n = 1; n <= 9; ++n) bases.push_back(static_cast<extended>(n) / 10);
    bases.push_back(0x1p-300L);
    bases.push_back(0x1.8p200L);
    long answered = 0;
    for (const extended base : bases) {
        for (int twice = 1; twice <= 81; twice += 2) {
            const extended exponent = static_cast<extended>(twice) / 2;
            const extended expected = mpfr_power(base, exponent);
            ASSERT_TRUE(identical(cad_cal::power(base, exponent), expected))
                << "power(" << show(base) << ", " << show(exponent) << ")";
            if (const std::optional<extended> root = cad_cal::square_root_of_exact_power(base, exponent)) {
                ASSERT_TRUE(identical(*root, expected)) << "root of power(" << show(base) << ", " << show(exponent) << ")";
                ++answered;
            }
        }
    }
    // The sweep reaches the shortcut (every base to 0.5 at least) and MPFR beyond it.
    EXPECT_GT(answered, static_cast<long>(bases.size()));
}

TEST(shortcut_sweep, half_whole_power_shortcut_answers_only_exact_square_roots)
{
    struct power_route {
        std::string_view name;
        extended base, exponent;
        bool answers;
    };
    const power_route cases[] = {
        {"two_to_ten_and_a_half", 2.0L, 10.5L, true},
        {"square_root_of_three", 3.0L, 0.5L, true},
        {"tenth_to_one_and_a_half", 0.1L, 1.5L, false},  // 0.1's odd significand cubed needs 192 bits
        {"ten_to_twenty_and_a_half", 10.0L, 20.5L, false},  // 10^41 needs more than 64 bits
        {"negative_base", -4.0L, 0.5L, false},
        {"negative_exponent", 2.0L, -0.5L, false},
        {"zero_base", 0.0L, 0.5L, false},
        {"infinite_base", inf, 0.5L, false},
        {"quarter_exponent", 16.0L, 0.25L, false},
        {"whole_exponent", 2.0L, 3.0L, false},
        {"huge_exponent", 1.0L, 0x1p16383L, false},
        {"not_a_number", nan, 0.5L, false},
    };
    for (const power_route& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + show(c.base) + "^" + show(c.exponent));
        EXPECT_EQ(cad_cal::square_root_of_exact_power(c.base, c.exponent).has_value(), c.answers);
    }
}

// The benchmark's texts with arguments that have no exact value, each step rounded once.
TEST(shortcut_sweep, texts_with_kept_angles_and_half_whole_powers)
{
    messaging_engine run(degrees);
    ASSERT_TRUE(run.evaluate("sin(47)+cos(61)*2"));
    EXPECT_TRUE(identical(run.value, mpfr_of_angle(mpfr_sinu, 47, 360) + mpfr_of_angle(mpfr_cosu, 61, 360) * 2));
    ASSERT_TRUE(run.evaluate("2^10.5+sqrt(7)-ln(3)"));
    reference_number three;
    reference_number log_three;
    mpfr_set_ui(three.get(), 3, MPFR_RNDN);
    mpfr_log(log_three.get(), three.get(), MPFR_RNDN);
    EXPECT_TRUE(identical(run.value, mpfr_power(2, 10.5L) + std::sqrt(7.0L) - mpfr_get_ld(log_three.get(), MPFR_RNDN)));
    EXPECT_TRUE(run.messages.empty());
}

}  // namespace
