#include "kept_number.h"

#include "formatting/number_format.h"
#include "kept_limits.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {
constexpr std::string_view infinity_text = "inf";
constexpr std::string_view negative_infinity_text = "-inf";
constexpr std::string_view nan_text = "nan";
}  // namespace

std::string kept_number_text(cad_cal::extended value)
{
    if (std::isnan(value)) return std::string(nan_text);
    if (std::isinf(value)) return std::string(value > 0 ? infinity_text : negative_infinity_text);
    return exact_text(value);
}

std::optional<cad_cal::extended> read_kept_number(std::string_view text)
{
    using limits = std::numeric_limits<cad_cal::extended>;
    // The engine's reader is linear, but nothing kept is longer than this.
    if (text.size() > kept_limits::number_text_bytes) return std::nullopt;
    if (text == infinity_text) return limits::infinity();
    if (text == negative_infinity_text) return -limits::infinity();
    if (text == nan_text) return limits::quiet_NaN();

    // A sign of its own: the engine's grammar has none, and "-0" must stay negative.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::optional<cad_cal::extended> value = cad_cal::parse_number_text(text);
    // Digits beyond the range read as an infinity; only the word stands for one.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return negative ? -*value : *value;
}

bool same_bits(cad_cal::extended a, cad_cal::extended b) noexcept
{
    // x87 extended: 64 significand bits, then the sign and the 15-bit exponent.
    constexpr std::size_t value_bytes = 10;
    static_assert(std::numeric_limits<cad_cal::extended>::digits == 64 && sizeof(cad_cal::extended) >= value_bytes);
    return std::memcmp(&a, &b, value_bytes) == 0;
}
