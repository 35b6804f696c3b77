#include "mpfr_functions.h"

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
