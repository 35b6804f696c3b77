#pragma once
// The list the statistics benchmarks fill the panel with: numbers as users type or
// paste their measurements.

#include <cstddef>
#include <string>
#include <vector>

// Readings with up to 7 digits and 0 to 4 decimals (0.001 up to 9999999), a fifth of
// them negative, a tenth in the exponent form a pasted 1.5E3 takes (1.5e+3), and now and
// then a text that is no number. Seeded: every run measures the same list, and a
// shorter list is the start of a longer one.
[[nodiscard]] std::vector<std::string> measurement_texts(std::size_t count);
