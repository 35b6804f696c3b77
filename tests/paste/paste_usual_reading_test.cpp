// Random arithmetic texts pasted on the real calculator core: every text the plan
// accepts must give the value of its usual reading (+ - below * /, ^ above them and
// grouped from the right), computed here by a reader of its own.

#include "calculator/calculator_driver.h"
#include "number_text.h"
#include "paste/paste_key_names.h"
#include "paste/paste_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

using paste_test::key_names;
using kind = calculator_paste::kind;

// The usual reading of the generated texts: + - below * /, ^ above them and grouped
// from the right, a leading sign below ^ (-3^2 is -9), missing ")" closed at the end.
class usual_reading {
public:
    explicit usual_reading(std::string_view text) : text_(text) {}

    // Nothing for a division by zero or a value that is no finite number (a negative
    // base with a fractional exponent on the way included).
    std::optional<cad_cal::extended> value()
    {
        const cad_cal::extended result = sum();
        if (failed_ || !std::isfinite(result)) return std::nullopt;
        return result;
    }

private:
    char peek()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    cad_cal::extended sum()
    {
        cad_cal::extended value = product();
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            ++pos_;
            const cad_cal::extended right = product();
            value = op == '+' ? value + right : value - right;
        }
        return value;
    }

    cad_cal::extended product()
    {
        cad_cal::extended value = signed_power();
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            ++pos_;
            const cad_cal::extended right = signed_power();
            // The engine refuses only a divisor that is exactly zero (either sign); a
            // tiny one divides like any other.
            if (op == '/' && right == 0) failed_ = true;
            value = op == '*' ? value * right : (right == 0 ? 0 : value / right);
        }
        return value;
    }

    cad_cal::extended signed_power()
    {
        if (peek() == '-') {
            ++pos_;
            return -signed_power();
        }
        if (peek() == '+') ++pos_;
        const cad_cal::extended base = primary();
        if (peek() != '^') return base;
        ++pos_;
        const cad_cal::extended exponent = signed_power();
        // The engine's power gives C's special values of pow, huge exponents and
        // infinities included; a negative base with a fractional exponent is NaN in
        // both, which value() leaves out.
        return std::pow(base, exponent);
    }

    cad_cal::extended primary()
    {
        if (peek() == '(') {
            ++pos_;
            const cad_cal::extended value = sum();
            if (peek() == ')') {
                ++pos_;
                // The keypad shows the value of each group its ")" closes: one beyond
                // the range is an overflow there, even where the whole would be finite.
                if (!std::isfinite(value)) failed_ = true;
            }
            return value;
        }
        const std::size_t start = pos_;
        const auto skip = [this](std::string_view characters) {
            while (pos_ < text_.size() && characters.find(text_[pos_]) != std::string_view::npos) ++pos_;
        };
        skip("0123456789.");
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            skip("+-");
            skip("0123456789");
        }
        return cad_cal::parse_number_text(text_.substr(start, pos_ - start)).value_or(0);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// Random arithmetic texts; many break a rule on purpose.
class text_generator {
public:
    explicit text_generator(std::uint32_t seed) : random_(seed) {}

    std::string expression(int depth)
    {
        std::string text;
        if (chance(6)) text += chance(3) ? "+" : "-";
        const int operands = 1 + below(3);
        for (int i = 0; i < operands; ++i) {
            if (i > 0) text += blank() + std::string(1, "+-*/^"[below(5)]) + blank();
            text += operand(depth);
        }
        return text;
    }

private:
    std::string operand(int depth)
    {
        if (depth < 3 && chance(3)) {
            std::string group = "(" + expression(depth + 1);
            if (!chance(8)) group += ")";
            return group;
        }
        constexpr std::string_view numbers[] = {"1", "2", "3", "7", "9", "12", "0.5", ".25", "2.", "1.5e1", "2E-1", "4e-17"};
        return std::string(numbers[below(static_cast<int>(std::size(numbers)))]);
    }

    std::string blank() { return chance(2) ? " " : ""; }
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    bool chance(int one_in) { return below(one_in) == 0; }

    std::mt19937 random_;
};

TEST(pasted_expression, means_on_the_keypad_what_it_usually_means)
{
    text_generator generate(20240612);
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = generate.expression(0) + (i % 2 == 0 ? "=" : "");
        const calculator_paste paste = plan_calculator_paste(text);
        if (paste.what == kind::refused) continue;
        const std::optional<cad_cal::extended> expected = usual_reading(text).value();
        if (!expected || std::fabs(*expected) > 1e300L) continue;

        calculator_driver calc;
        // Scientific form: the fixed form shows tiny results such as 7^-14 as 0.
        ASSERT_TRUE(calc.press("fe"));
        for (const keypad_key& key : paste.keys) calc.calc.press(key);
        if (!text.ends_with('=')) calc.calc.press(plain_key(calculator_action::equals));
        const std::optional<cad_cal::extended> shown = cad_cal::parse_number_text(
            calc.display.input.starts_with('-') ? std::string_view(calc.display.input).substr(1)
                                                : std::string_view(calc.display.input));
        ASSERT_TRUE(shown.has_value()) << text << " shows " << calc.display.input;
        const cad_cal::extended value = calc.display.input.starts_with('-') ? -*shown : *shown;
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(*expected),
                    1e-12 * std::fmax(1.0, std::fabs(static_cast<double>(*expected))))
            << text << " typed as " << key_names(paste.keys);
        ++compared;
    }
    // Enough accepted texts to mean something; the rest were refused or left the range.
    EXPECT_GT(compared, 1000);
}

}  // namespace
