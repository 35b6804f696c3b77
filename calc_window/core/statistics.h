#pragma once
// The six statistics of the statistics panel's data list, and their result text.
// Items are texts as they were added; each is read again at every computation, and
// one that is no number counts as 0. Sums run in double precision, each step formed
// in extended precision and rounded back, as a pocket calculator with a double
// register would; the standard deviations take two passes (mean first).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class statistic {
    mean,                // x̄
    mean_of_squares,     // x̄²
    sum,                 // ∑x
    sum_of_squares,      // ∑x²
    population_sd,       // σₙ
    sample_sd,           // σₙ₋₁
};

// The statistic of the items, or nothing when the list is too short for it (empty,
// or a single item for the sample standard deviation).
[[nodiscard]] std::optional<double> compute_statistic(statistic kind, const std::vector<std::string>& items);

// 15 significant digits: fixed notation from 0.0001 up to below 10^15, otherwise
// d.dddE±x without "+" (1E-5, 1.5E20); "0", "INF", "-INF", "NAN".
[[nodiscard]] std::string statistic_text(double value);
