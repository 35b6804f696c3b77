/*
 * Finds the spans of sin, cos, tan, asin, acos and atan calls and maps text positions across
 * replacing such a span. Each run of letters is checked against the six names ignoring case, and
 * when a "(" follows, the span reaches its matching ")".
 */
#include "keypad/angle_calls.h"

#include <algorithm>
#include <array>

namespace {

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool depends_on_angle_unit(std::string_view name)
{
    constexpr std::array<std::string_view, 6> names = {"sin", "cos", "tan", "asin", "acos", "atan"};
    return std::any_of(names.begin(), names.end(), [&](std::string_view known) {
        return known.size() == name.size() &&
               std::equal(known.begin(), known.end(), name.begin(),
                          [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
    });
}

// One past the ")" that closes the "(" at open, or npos.
std::size_t after_closing_parenthesis(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<text_range> angle_unit_calls(std::string_view text)
{
    std::vector<text_range> calls;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_letter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t name_start = i;
        while (i < text.size() && is_letter(text[i])) ++i;
        // i is already past the letters, so "xsin(" is read as the name "xsin" and skipped.
        if (i >= text.size() || text[i] != '(' || !depends_on_angle_unit(text.substr(name_start, i - name_start))) {
            continue;
        }
        const std::size_t end = after_closing_parenthesis(text, i);
        // An unclosed call ends the scan, so calls after it are not reported either.
        if (end == std::string_view::npos) break;
        calls.push_back({name_start, end});
        i = end;  // a call inside this one goes with it
    }
    return calls;
}

std::size_t position_after_replacing(std::size_t position, text_range replaced, std::size_t new_length,
                                     bool at_end) noexcept
{
    if (position <= replaced.start) return position;
    // Replacing {4, 10} by 3 characters moves position 12 to 9, and position 6 to 4, or to 7 with
    // at_end.
    if (position >= replaced.end) return position - (replaced.end - replaced.start) + new_length;
    return at_end ? replaced.start + new_length : replaced.start;
}
