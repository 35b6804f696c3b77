/*
 * Builds the seeded list of measurement texts. Each item first draws a kind from 0 to 99: below 20
 * gives a minus sign, 99 gives "n/a", 90 to 98 gives exponent form, and the rest give a plain
 * decimal. One generator feeds every draw in a fixed order, so a shorter list is a prefix of a
 * longer one.
 */
#include "measurement_texts.h"

#include <cstdint>
#include <random>
#include <utility>

std::vector<std::string> measurement_texts(std::size_t count)
{
    std::mt19937_64 random(20240607);
    std::uniform_int_distribution<std::uint64_t> digits(1, 9'999'999);
    std::uniform_int_distribution<int> decimals(0, 4);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> exponent(-6, 9);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = percent(random);
        std::string text = kind < 20 ? "-" : "";
        if (kind == 99) {
            texts.emplace_back("n/a");
            continue;
        }
        std::string number = std::to_string(digits(random));
        if (kind >= 90) {
            // d.ddde+x
            text += number.substr(0, 1);
            // Keeps at most three digits after the point, so "1234567" becomes "1.234".
            if (number.size() > 1) text.append(1, '.').append(number, 1, 3);
            const int e = exponent(random);
            text += e < 0 ? "e-" : "e+";
            text += std::to_string(e < 0 ? -e : e);
        } else {
            const auto places = static_cast<std::size_t>(decimals(random));
            // Pads with zeros so a digit stays before the point: "42" with 4 places becomes
            // "00042", then "0.0042".
            if (number.size() <= places) number.insert(0, places + 1 - number.size(), '0');
            if (places > 0) number.insert(number.size() - places, 1, '.');
            text += number;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}
