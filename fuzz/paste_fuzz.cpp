// Any text pasted on either panel. The plans keep their own rules (a refusal has its
// reason and no keys, a number paste presses no operator, every statistics number is a
// number the list takes, without thousands commas, within the list's bound and with at
// most four exponent digits, the limits hold, the unclear commas are commas of the
// text), and pressing the planned keys on a calculator never throws or crashes.

#include "cad_cal.h"
#include "calculator.h"
#include "quiet_display.h"
#include "paste/paste_plan.h"
#include "paste/paste_text.h"
#include "statistics/exact_item.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

// A window that shows nothing, but checks that an error box or a notice says something.
class checking_display : public quiet_display {
public:
    void show_error_box(std::string_view text, std::string_view) override { check(!text.empty()); }
    void show_notice(std::string_view text) override { check(!text.empty()); }
};

// The keys that type a number; CE comes first, clearing a number being typed.
bool is_number_key(const keypad_key& key)
{
    using enum calculator_action;
    return has_action(key, clear_entry) || has_action(key, digit) || has_action(key, point) ||
           has_action(key, exponent) || has_action(key, change_sign);
}

void check_calculator_plan(std::string_view text)
{
    const calculator_paste plan = plan_calculator_paste(text);
    const bool refused = plan.what == calculator_paste::kind::refused;
    check(refused == plan.keys.empty());
    check(refused == (plan.refusal != paste_refusal::none));
    check(refused == !plan.reason.empty());
    if (plan.what == calculator_paste::kind::number) {
        for (const keypad_key& key : plan.keys) check(is_number_key(key));
    }
    // A character is 4 bytes at most: more bytes than that between the blanks around
    // the text are too long a paste.
    if (paste_text::trimmed(text).size() > 4 * calculator_paste_max_characters) check(refused);
}

void check_statistics_plan(std::string_view text)
{
    const statistics_paste plan = plan_statistics_paste(text);
    check(plan.numbers.size() <= statistics_paste_max_numbers);
    check(!plan.truncated || plan.numbers.size() == statistics_paste_max_numbers);
    for (const std::string& number : plan.numbers) {
        const std::string_view digits = std::string_view(number).substr(number.starts_with('-') ? 1 : 0);
        check(cad_cal::parse_number_text(digits).has_value());
        check(!is_beyond_item_bound(number));
        const std::size_t exponent = digits.find('e');
        check(exponent == std::string_view::npos || digits.size() - exponent - 2 <= paste_text::max_exponent_digits);
    }
    check(plan.unclear_commas <= static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')));
    check(!statistics_paste_notice(plan).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_calculator_plan(text);
    check_statistics_plan(text);

    cad_cal::Engine engine;
    checking_display display;
    calculator calc(engine, display);
    calc.paste(text);
    calc.press(plain_key(calculator_action::show_statistics_panel));
    calc.paste(text);
    return 0;
}
