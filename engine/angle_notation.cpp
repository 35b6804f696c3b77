#include "angle_notation.h"

#include "mpfr_functions.h"

#include <gmp.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace cad_cal {

namespace {

// The display's digits after the first: 18 significant digits in all.
constexpr int shown_digits_after_first = 17;

// An mpz_t that frees itself.
class big_integer {
public:
    big_integer() { mpz_init(value_); }
    ~big_integer() { mpz_clear(value_); }
    big_integer(const big_integer&) = delete;
    big_integer& operator=(const big_integer&) = delete;

    [[nodiscard]] mpz_ptr get() { return value_; }
    [[nodiscard]] mpz_srcptr get() const { return value_; }

private:
    mpz_t value_;
};

// 10^exponent.
void set_power_of_ten(mpz_ptr result, unsigned long exponent)
{
    mpz_ui_pow_ui(result, 10, exponent);
}

// A finite magnitude as the display shows it, rounded once to 18 significant digits
// and held exactly: whole + fraction / unit, unit = 10^places, 0 <= fraction < unit.
// places counts the decimals those digits reach; at 0 or below (from 1e17 on) there
// is no fraction, and whole, fraction and unit are left at 0.
struct shown_decimal {
    explicit shown_decimal(extended magnitude)
    {
        std::array<char, 48> buffer{};  // "d." + 17 digits + "e-4951"
        const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                             std::chars_format::scientific, shown_digits_after_first);
        const std::string_view text(buffer.data(), static_cast<std::size_t>(converted.ptr - buffer.data()));
        const std::size_t e_pos = text.find('e');

        // Below 10^18: fits 64 bits on every platform, where `unsigned long` may not.
        std::uint64_t digits = 0;
        for (const char c : text.substr(0, e_pos)) {
            if (c != '.') digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
        std::string_view exponent_text = text.substr(e_pos + 1);
        if (exponent_text.front() == '+') exponent_text.remove_prefix(1);  // from_chars takes only "-"
        long exponent = 0;
        std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

        places = shown_digits_after_first - exponent;
        if (places <= 0) return;
        big_integer scaled;  // whole * unit + fraction
        mpz_import(scaled.get(), 1, 1, sizeof digits, 0, 0, &digits);
        set_power_of_ten(unit.get(), static_cast<unsigned long>(places));
        mpz_tdiv_qr(whole.get(), fraction.get(), scaled.get(), unit.get());
    }

    big_integer whole;
    big_integer fraction;
    big_integer unit;
    long places = 0;

    // Both conversions weigh the shown value's parts and add them up:
    //   (whole * on_whole + minutes * on_minutes) * unit + fraction * on_fraction,
    // where minutes = floor(fraction * parts / unit) are the whole minutes in the fraction
    // of a degree (parts 60) or the two digits after the point (parts 100).
    struct weights {
        unsigned long parts;
        unsigned long on_whole;
        long on_minutes;
        unsigned long on_fraction;
    };
    void weighted_sum(mpz_ptr result, const weights& by) const
    {
        big_integer minutes;
        mpz_mul_ui(minutes.get(), fraction.get(), by.parts);
        mpz_fdiv_q(minutes.get(), minutes.get(), unit.get());
        mpz_mul_ui(result, whole.get(), by.on_whole);
        if (by.on_minutes >= 0) {
            mpz_addmul_ui(result, minutes.get(), static_cast<unsigned long>(by.on_minutes));
        } else {
            mpz_submul_ui(result, minutes.get(), static_cast<unsigned long>(-by.on_minutes));
        }
        mpz_mul(result, result, unit.get());
        mpz_addmul_ui(result, fraction.get(), by.on_fraction);
    }
};

// Seconds that reached 60 (from rounding, never from the exact value) become a
// minute, and 60 minutes a degree. `value` holds D.MMSS times 10^places with places >= 4.
void carry_sixties(mpz_ptr value, long places)
{
    big_integer second;  // one second, the last unit of SS
    set_power_of_ten(second.get(), static_cast<unsigned long>(places - 4));
    big_integer minute;
    mpz_mul_ui(minute.get(), second.get(), 100);

    big_integer field;
    big_integer limit;
    for (mpz_ptr unit : {second.get(), minute.get()}) {
        // The field of this unit: the two digits at its place, with what follows them.
        mpz_mul_ui(field.get(), unit, 100);
        mpz_fdiv_r(field.get(), value, field.get());
        mpz_mul_ui(limit.get(), unit, 60);
        if (mpz_cmp(field.get(), limit.get()) >= 0) mpz_addmul_ui(value, unit, 40);  // 60 -> 100
    }
}

extended with_sign_of(extended x, extended magnitude)
{
    return x < 0 ? -magnitude : magnitude;
}

}  // namespace

extended dms_to_degrees(extended x)
{
    if (!std::isfinite(x)) return std::numeric_limits<extended>::quiet_NaN();
    const shown_decimal shown(std::fabs(x));
    if (shown.places <= 0) return x;

    // With F = fraction / unit = MM/100 + S/10000, the degrees D + MM/60 + S/3600 are
    // D + 25 F / 9 - MM / 90, over the common denominator 90 * unit:
    // (unit (90 D - MM) + 250 fraction) / (90 unit).
    big_integer numerator;
    shown.weighted_sum(numerator.get(), {.parts = 100, .on_whole = 90, .on_minutes = -1, .on_fraction = 250});
    big_integer denominator;
    mpz_mul_ui(denominator.get(), shown.unit.get(), 90);
    return with_sign_of(x, correctly_rounded_quotient(numerator.get(), denominator.get()));
}

extended degrees_to_dms(extended x)
{
    if (!std::isfinite(x)) return std::numeric_limits<extended>::quiet_NaN();
    const shown_decimal shown(std::fabs(x));
    if (shown.places <= 0) return x;

    // With MM = floor(60 F), the seconds are 3600 F - 60 MM, and D.MMSS times
    // 10^(places + 4) is D unit 10^4 + MM unit 10^2 + 3600 fraction - 60 MM unit
    //                  = D unit 10^4 + 40 MM unit + 3600 fraction.
    big_integer scaled;
    shown.weighted_sum(scaled.get(), {.parts = 60, .on_whole = 10000, .on_minutes = 40, .on_fraction = 3600});

    // Rounded to nearest at the argument's last place. No tie can occur: modulo 10^4,
    // what is dropped is 40 MM unit + 3600 fraction, a multiple of 400, and 5000 is not.
    mpz_add_ui(scaled.get(), scaled.get(), 5000);
    mpz_fdiv_q_ui(scaled.get(), scaled.get(), 10000);

    // Carried at four places at least, where the seconds have their digits.
    const long places = shown.places < 4 ? 4 : shown.places;
    big_integer widen;
    set_power_of_ten(widen.get(), static_cast<unsigned long>(places - shown.places));
    mpz_mul(scaled.get(), scaled.get(), widen.get());
    carry_sixties(scaled.get(), places);

    big_integer unit;
    set_power_of_ten(unit.get(), static_cast<unsigned long>(places));
    return with_sign_of(x, correctly_rounded_quotient(scaled.get(), unit.get()));
}

}  // namespace cad_cal
