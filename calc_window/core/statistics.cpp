/*
 * Turns the list's item texts into numbers and computes the six statistics, then writes a result
 * as text. compute_statistic reads every item once into extended values and hands them to the sum
 * and deviation helpers, which all go through accumulate. statistic_text formats a double on its
 * own, with std::to_chars doing the single rounding to 15 digits.
 */
#include "statistics.h"

#include "cad_cal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using cad_cal::extended;

// One accumulation step: the term and the sum in extended precision, the sum kept
// as a double.
double accumulate(double sum, extended term)
{
    return static_cast<double>(static_cast<extended>(sum) + term);
}

std::vector<extended> item_values(const std::vector<std::string>& items)
{
    std::vector<extended> values;
    values.reserve(items.size());
    for (const std::string& item : items) values.push_back(cad_cal::text_to_number_or_zero(item));
    return values;
}

double sum_of(const std::vector<extended>& values)
{
    double sum = 0;
    for (const extended x : values) sum = accumulate(sum, x);
    return sum;
}

double sum_of_squares(const std::vector<extended>& values)
{
    double sum = 0;
    for (const extended x : values) sum = accumulate(sum, x * x);
    return sum;
}

double standard_deviation(const std::vector<extended>& values, std::size_t divisor)
{
    const auto n = static_cast<extended>(values.size());
    // The mean is rounded to a double before the deviations are taken, as a register holding only
    // doubles would keep it.
    const auto mean = static_cast<double>(static_cast<extended>(sum_of(values)) / n);
    double deviations = 0;
    for (const extended x : values) deviations = accumulate(deviations, (x - mean) * (x - mean));
    return static_cast<double>(std::sqrt(static_cast<extended>(deviations) / static_cast<extended>(divisor)));
}

}  // namespace

std::optional<double> compute_statistic(statistic kind, const std::vector<std::string>& items)
{
    const std::size_t n = items.size();
    // The sample deviation divides by n - 1, so a single item would divide by zero.
    if (n == 0 || (kind == statistic::sample_sd && n == 1)) return std::nullopt;
    const std::vector<extended> values = item_values(items);
    const auto count = static_cast<extended>(n);
    switch (kind) {
    case statistic::mean: return static_cast<double>(static_cast<extended>(sum_of(values)) / count);
    case statistic::mean_of_squares: return static_cast<double>(static_cast<extended>(sum_of_squares(values)) / count);
    case statistic::sum: return sum_of(values);
    case statistic::sum_of_squares: return sum_of_squares(values);
    case statistic::population_sd: return standard_deviation(values, n);
    case statistic::sample_sd: return standard_deviation(values, n - 1);
    }
    // Reached only for a value outside the enum's six kinds.
    return std::nullopt;
}

std::string statistic_text(double value)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Zero is settled here, so the first digit from to_chars is never 0 and -0 prints as "0".
    if (value == 0) return "0";

    // d.dddddddddddddde±x: 15 significant digits, rounded once.
    std::array<char, 32> buffer{};
    // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    const auto converted = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                         std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(converted.ptr - buffer.data()));
    const std::size_t e_pos = text.find('e');
    std::string digits(1, text.front());
    digits += text.substr(2, e_pos - 2);
    // "123450000000000" becomes "12345". A nonzero first digit means find_last_not_of always finds
    // one.
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = 0;
    std::string_view exponent_text = text.substr(e_pos + 1);
    if (exponent_text.front() == '+') exponent_text.remove_prefix(1);
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

    // The value is 0.d1d2... x 10^point.
    const int point = exponent + 1;
    std::string result = value < 0 ? "-" : "";
    // 1234.5 has exponent 3 and point 4, giving "1234" then ".5". Point -4 (1.2e-5) falls outside
    // and becomes "1.2E-5".
    if (point >= -3 && point <= 15) {
        if (point <= 0) {
            result += "0.";
            // 0.00012 has exponent -4 and point -3: "0." then "000" then "12".
            result.append(static_cast<std::size_t>(-point), '0');
            result += digits;
        } else {
            const auto whole = static_cast<std::size_t>(point);
            // 1e10 has digits "1" and point 11, so ten zeros are added before the integer part is
            // taken.
            if (digits.size() < whole) digits.append(whole - digits.size(), '0');
            result += digits.substr(0, whole);
            if (digits.size() > whole) result += "." + digits.substr(whole);
        }
        return result;
    }
    result += digits.front();
    if (digits.size() > 1) result += "." + digits.substr(1);
    result += 'E';
    if (exponent < 0) result += '-';
    result += std::to_string(std::abs(exponent));
    return result;
}
