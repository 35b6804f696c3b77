#include "mpfr_functions.h"

#include <array>
#include <cmath>
#include <limits>

namespace cad_cal {

namespace {

constexpr mpfr_prec_t extended_precision = std::numeric_limits<extended>::digits;

// The exponent range of the 80-bit type in MPFR's terms, where a significand lies in
// [1/2, 1): the largest finite value is just below 2^16384 and the smallest
// subnormal is 2^-16445 = 1/2 * 2^-16444. With this range MPFR overflows and
// underflows exactly where the type does, and mpfr_subnormalize then gives a tiny
// result the fewer bits a subnormal holds, rounded once.
constexpr mpfr_exp_t extended_emin = std::numeric_limits<extended>::min_exponent - extended_precision + 1;
constexpr mpfr_exp_t extended_emax = std::numeric_limits<extended>::max_exponent;
static_assert(extended_emin == -16444 && extended_emax == 16384);

// MPFR keeps its exponent range and its flags per thread. One calculation narrows the
// range to the 80-bit one and then puts range and flags back as it found them, so
// that another user of MPFR in the same program is not disturbed. Four calls into
// MPFR that set or read a thread-local field cost nanoseconds beside the function.
class extended_range {
public:
    extended_range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()), flags_(mpfr_flags_save())
    {
        mpfr_set_emin(extended_emin);
        mpfr_set_emax(extended_emax);
    }
    ~extended_range()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
        mpfr_flags_restore(flags_, MPFR_FLAGS_ALL);
    }
    extended_range(const extended_range&) = delete;
    extended_range& operator=(const extended_range&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
    mpfr_flags_t flags_;
};

// The most bits x + 1 can need to be exact: from the units' bit down to the last bit
// of the smallest subnormal, 2^(extended_emin - 64), and one more for a carry.
constexpr mpfr_prec_t widest_successor = 1 - (extended_emin - extended_precision) + 1;
static_assert(widest_successor == 16510);

// Twice the extended precision: a bracket this narrow around a value settles its
// rounding to 64 bits unless the value lies within 2^-128 (relative) of a halfway point.
constexpr mpfr_prec_t bracket_precision = 2 * extended_precision;

// The variables every calculation works in, made once and reused, so that a call
// allocates nothing. They are thread_local rather than members of the Engine because
// power() is a free function of the public header, called without an engine; one set
// per thread serves every caller, needs no lock, and is freed when its thread ends.
// No calculation calls another while it uses them.
struct scratch {
    mpfr_t x;
    mpfr_t y;
    mpfr_t result;
    // An exact sum of varying width: made at the widest once, since mpfr_set_prec
    // allocates nothing when the space is already there.
    mpfr_t wide;
    // The two ends of a bracket around an exact value, wider than the result.
    mpfr_t below;
    mpfr_t above;

    scratch()
    {
        mpfr_inits2(extended_precision, x, y, result, static_cast<mpfr_ptr>(nullptr));
        mpfr_init2(wide, widest_successor);
        mpfr_inits2(bracket_precision, below, above, static_cast<mpfr_ptr>(nullptr));
    }
    ~scratch() { mpfr_clears(x, y, result, wide, below, above, static_cast<mpfr_ptr>(nullptr)); }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;
};

scratch& thread_scratch()
{
    thread_local scratch variables;
    return variables;
}

// Runs compute(variables) inside the 80-bit range; compute stores the function's value
// in variables.result and returns MPFR's ternary value (the sign of the rounding
// error), which mpfr_subnormalize needs to round a subnormal result only once.
template <typename Compute>
extended calculate(Compute compute)
{
    scratch& variables = thread_scratch();
    const extended_range range;
    const int ternary = compute(variables);
    mpfr_subnormalize(variables.result, ternary, MPFR_RNDN);
    return mpfr_get_ld(variables.result, MPFR_RNDN);
}

// The bits that hold x + 1 exactly, for a finite nonzero x of the extended type: from
// the higher of x's leading bit and the units' bit down to the lower of x's last
// significand bit and the units' bit, and one more for a carry.
mpfr_prec_t successor_precision(mpfr_srcptr x)
{
    const mpfr_exp_t leading = mpfr_get_exp(x);  // x lies in [2^(leading-1), 2^leading)
    const mpfr_exp_t highest = leading > 1 ? leading : 1;
    const mpfr_exp_t last = leading - extended_precision;
    const mpfr_exp_t lowest = last < 0 ? last : 0;
    return highest - lowest + 1;
}

// MPFR's sine at the whole angles 0, 1, ..., a quarter turn and its tangent at 0, 1,
// ..., one short of a quarter turn, in units of which `turn` make a whole turn. Every
// other whole angle's value is one of these or its negative: the sine repeats every
// turn, is odd and mirrors about the quarter turn; the cosine is the sine a quarter
// turn on; the tangent repeats every half turn and is odd. All of these identities are
// exact, and rounding to nearest is symmetric about 0 (the correctly rounded -v is
// minus the correctly rounded v), so the table's entry is MPFR's value at the angle
// itself, whatever whole angle that is.
class whole_angle_table {
public:
    explicit whole_angle_table(unsigned long turn) : quarter_(turn / 4)
    {
        for (unsigned long k = 0; k <= quarter_; ++k) {
            sines_.at(k) = correctly_rounded(mpfr_sinu, static_cast<extended>(k), turn);
            if (k < quarter_) tangents_.at(k) = correctly_rounded(mpfr_tanu, static_cast<extended>(k), turn);
        }
    }

    // The sine at a whole angle in [0, turn).
    [[nodiscard]] extended sine(unsigned long angle) const
    {
        const unsigned long half = 2 * quarter_;
        const bool lower_half = angle >= half;
        if (lower_half) angle -= half;
        if (angle > quarter_) angle = half - angle;
        return lower_half ? -sines_.at(angle) : sines_.at(angle);
    }

    // The tangent at a whole angle in [0, turn), nothing at a pole.
    [[nodiscard]] std::optional<extended> tangent(unsigned long angle) const
    {
        const unsigned long half = 2 * quarter_;
        angle %= half;
        if (angle == quarter_) return std::nullopt;
        if (angle > quarter_) return -tangents_.at(half - angle);
        return tangents_.at(angle);
    }

    [[nodiscard]] unsigned long quarter() const { return quarter_; }

private:
    static constexpr std::size_t largest_quarter = 100;  // of 400 gradians
    unsigned long quarter_;
    std::array<extended, largest_quarter + 1> sines_{};
    std::array<extended, largest_quarter> tangents_{};
};

constexpr unsigned long degrees_per_turn = 360;
constexpr unsigned long gradians_per_turn = 400;

// The tables are made at their first use, by the thread that first needs them (a
// static local is initialised once, under the compiler's lock), and never change.
const whole_angle_table& table_of_turn(unsigned long turn)
{
    if (turn == degrees_per_turn) {
        static const whole_angle_table degrees(degrees_per_turn);
        return degrees;
    }
    static const whole_angle_table gradians(gradians_per_turn);
    return gradians;
}

}  // namespace

extended correctly_rounded(mpfr_unary function, extended x)
{
    return calculate([function, x](scratch& v) {
        mpfr_set_ld(v.x, x, MPFR_RNDN);  // exact: 64 bits hold every extended value
        return function(v.result, v.x, MPFR_RNDN);
    });
}

extended correctly_rounded(mpfr_binary function, extended x, extended y)
{
    return calculate([function, x, y](scratch& v) {
        mpfr_set_ld(v.x, x, MPFR_RNDN);
        mpfr_set_ld(v.y, y, MPFR_RNDN);
        return function(v.result, v.x, v.y, MPFR_RNDN);
    });
}

extended correctly_rounded(mpfr_of_turn function, extended x, unsigned long turn)
{
    return calculate([function, x, turn](scratch& v) {
        mpfr_set_ld(v.x, x, MPFR_RNDN);
        return function(v.result, v.x, turn, MPFR_RNDN);
    });
}

std::optional<extended> correctly_rounded_multiple_of_log_two(long k)
{
    scratch& v = thread_scratch();
    const extended_range range;
    // ln 2 lies in [below, above]; so does k ln 2 in the two products, each rounded
    // outwards (for a negative k the ends trade places, which is no matter).
    mpfr_const_log2(v.below, MPFR_RNDD);
    mpfr_const_log2(v.above, MPFR_RNDU);
    mpfr_mul_si(v.below, v.below, k, k > 0 ? MPFR_RNDD : MPFR_RNDU);
    mpfr_mul_si(v.above, v.above, k, k > 0 ? MPFR_RNDU : MPFR_RNDD);
    // Rounding to nearest is monotonic: when both ends round to one extended value,
    // so does every value between them, k ln 2 included.
    const extended one_end = mpfr_get_ld(v.below, MPFR_RNDN);
    const extended other_end = mpfr_get_ld(v.above, MPFR_RNDN);
    if (one_end != other_end) return std::nullopt;
    return one_end;
}

std::optional<extended> correctly_rounded_at_whole_angle(trigonometric function, extended x, unsigned long turn)
{
    if (turn != degrees_per_turn && turn != gradians_per_turn) return std::nullopt;
    if (!std::isfinite(x) || x != std::trunc(x)) return std::nullopt;
    // Exact: fmod is, and its value is a whole number below the turn.
    const auto angle = static_cast<unsigned long>(std::fmod(std::fabs(x), static_cast<extended>(turn)));
    const whole_angle_table& table = table_of_turn(turn);
    extended value = 0;
    switch (function) {
    case trigonometric::sine: value = table.sine(angle); break;
    case trigonometric::cosine: value = table.sine((angle + table.quarter()) % turn); break;
    case trigonometric::tangent: {
        const std::optional<extended> tangent = table.tangent(angle);
        if (!tangent) return std::nullopt;
        value = *tangent;
        break;
    }
    }
    if (value == 0) return std::nullopt;
    // The sine and tangent are odd; the cosine is even and read at |x| already.
    const bool odd = function != trigonometric::cosine;
    return odd && std::signbit(x) ? -value : value;
}

extended correctly_rounded_root(extended x, long n)
{
    return calculate([x, n](scratch& v) {
        mpfr_set_ld(v.x, x, MPFR_RNDN);
        return mpfr_rootn_si(v.result, v.x, n, MPFR_RNDN);
    });
}

extended correctly_rounded_gamma_of_successor(extended x)
{
    return calculate([x](scratch& v) {
        mpfr_set_ld(v.x, x, MPFR_RNDN);
        // A zero, NaN or an infinity needs no more bits than it has.
        mpfr_set_prec(v.wide, mpfr_regular_p(v.x) != 0 ? successor_precision(v.x) : extended_precision);
        mpfr_add_ui(v.wide, v.x, 1, MPFR_RNDN);  // exact: the precision holds every bit
        return mpfr_gamma(v.result, v.wide, MPFR_RNDN);
    });
}

extended correctly_rounded_quotient(mpz_srcptr numerator, mpz_srcptr denominator)
{
    mpq_t quotient;
    mpq_init(quotient);
    mpq_set_num(quotient, numerator);
    mpq_set_den(quotient, denominator);
    // GMP's rational functions expect lowest terms and a positive denominator.
    mpq_canonicalize(quotient);
    const extended value = calculate([&quotient](scratch& v) { return mpfr_set_q(v.result, quotient, MPFR_RNDN); });
    mpq_clear(quotient);
    return value;
}

}  // namespace cad_cal
