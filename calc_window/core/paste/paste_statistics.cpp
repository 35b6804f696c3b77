// Pasted text to numbers for the statistics panel, and the notice after the paste. The
// rule for commas, which may separate values or group a number's thousands, is given
// with plan_statistics_paste in paste_plan.h: one pass decides it for the whole text,
// a second reads the parts.

#include "paste/paste_plan.h"

#include "paste/paste_text.h"
#include "statistics/exact_item.h"
#include "text_util.h"

#include <optional>
#include <string>
#include <utility>

using paste_text::keypad_number;
using paste_text::written_number;

namespace {

// A sign before a number: "+", "-" or the minus sign of documents. length 0 for none.
struct leading_sign {
    std::size_t length = 0;
    bool negative = false;
};

leading_sign sign_at(std::string_view part)
{
    if (part.starts_with('+')) return {1, false};
    if (part.starts_with('-')) return {1, true};
    if (part.starts_with(paste_text::minus_sign)) return {paste_text::minus_sign.size(), true};
    return {};
}

std::size_t digits_end(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && cad_cal::is_ascii_digit(text[pos])) ++pos;
    return pos;
}

// 1.234,50: points grouping thousands (a first group of one to three digits not
// starting with 0, then at least one point and three digits) and a decimal comma.
bool is_european_number(std::string_view part)
{
    const std::size_t start = sign_at(part).length;
    std::size_t end = digits_end(part, start);
    if (end == start || end - start > 3 || part[start] == '0') return false;
    std::size_t groups = 0;
    while (end < part.size() && part[end] == '.' && digits_end(part, end + 1) == end + 4) {
        end += 4;
        ++groups;
    }
    if (groups == 0 || end >= part.size() || part[end] != ',') return false;
    const std::size_t fraction_end = digits_end(part, end + 1);
    return fraction_end > end + 1 && fraction_end == part.size();
}

// A comma between a digit and exactly three digits, which could group thousands.
bool could_group_thousands(std::string_view part, std::size_t comma)
{
    return comma > 0 && cad_cal::is_ascii_digit(part[comma - 1]) && paste_text::begins_thousands_group(part, comma);
}

// The next run of text between separators that always separate, without the commas at
// its ends (a list's "1,234, 5,678"), moving pos past it; empty at the end of the text.
std::string_view next_part(std::string_view text, std::size_t& pos)
{
    while (pos < text.size()) {
        if (const std::size_t separator = paste_text::separator_length(text, pos)) {
            pos += separator;
            continue;
        }
        const std::size_t start = pos;
        while (pos < text.size() && paste_text::separator_length(text, pos) == 0) ++pos;
        std::string_view part = text.substr(start, pos - start);
        const std::size_t first = part.find_first_not_of(',');
        if (first == std::string_view::npos) continue;
        part = part.substr(first, part.find_last_not_of(',') + 1 - first);
        return part;
    }
    return {};
}

// Whether a comma of the text separates values, which makes every comma of it one.
bool is_comma_separated(std::string_view text)
{
    std::size_t pos = 0;
    for (std::string_view part = next_part(text, pos); !part.empty(); part = next_part(text, pos)) {
        if (is_european_number(part)) continue;
        for (std::size_t comma = part.find(','); comma != std::string_view::npos; comma = part.find(',', comma + 1)) {
            if (!could_group_thousands(part, comma)) return true;
        }
    }
    return false;
}

// A part as the list holds it when typed: leading zeros dropped, "0." for a leading
// point, no sign on 0, no thousands commas. The panel has no Exp key; an exponent is
// kept in the keypad's form (1.5e+3), which the list reads, rather than written out in
// digits. Nothing for a part that is no number, or a number the list does not take:
// more exponent digits than Exp types, or a digit beyond the list's bound.
std::optional<std::string> statistics_number(std::string_view part)
{
    const leading_sign sign = sign_at(part);
    std::size_t pos = sign.length;
    if (pos == part.size() || !paste_text::is_number_start(part[pos])) return std::nullopt;
    const std::optional<written_number> written = paste_text::read_number(part, pos);
    if (!written || pos != part.size()) return std::nullopt;

    const keypad_number number = paste_text::keypad_form(*written, sign.negative);
    if (number.exponent_digits.size() > paste_text::max_exponent_digits) return std::nullopt;
    std::string text = number.text();
    if (is_beyond_item_bound(text)) return std::nullopt;
    return text;
}

class statistics_reader {
public:
    explicit statistics_reader(bool comma_separated) : comma_separated_(comma_separated) {}

    // Reads one part between separators; false once the limit has stopped the paste.
    [[nodiscard]] bool read(std::string_view part);

    statistics_paste paste;

private:
    [[nodiscard]] bool take(std::string_view value);
    [[nodiscard]] bool read_values(std::string_view part);

    bool comma_separated_;
};

bool statistics_reader::read(std::string_view part)
{
    if (comma_separated_) return read_values(part);
    if (is_european_number(part)) {
        ++paste.skipped;
        return true;
    }
    return take(part);
}

// The values between the commas of a part, counting each comma that could also have
// been read within a number.
bool statistics_reader::read_values(std::string_view part)
{
    const bool european = is_european_number(part);
    bool unclear_before = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = part.find(',', start);
        if (!take(part.substr(start, comma == std::string_view::npos ? comma : comma - start))) return false;
        // Counted once the value after it is taken, so that a paste cut short counts
        // only the commas within what it took.
        if (unclear_before) ++paste.unclear_commas;
        if (comma == std::string_view::npos) return true;
        unclear_before = european || could_group_thousands(part, comma);
        start = comma + 1;
    }
}

// The paste stops at the first number over the limit; the skipped parts counted are
// those before it, in the part of the text that was taken.
bool statistics_reader::take(std::string_view value)
{
    if (value.empty()) return true;  // ",," or a comma at a line's end: an empty field
    std::optional<std::string> number = statistics_number(value);
    if (!number) {
        ++paste.skipped;
        return true;
    }
    if (paste.numbers.size() == statistics_paste_max_numbers) {
        paste.truncated = true;
        return false;
    }
    paste.numbers.push_back(std::move(*number));
    return true;
}

}  // namespace

statistics_paste plan_statistics_paste(std::string_view text)
{
    statistics_reader reader(is_comma_separated(text));
    std::size_t pos = 0;
    for (std::string_view part = next_part(text, pos); !part.empty(); part = next_part(text, pos)) {
        if (!reader.read(part)) break;
    }
    return std::move(reader.paste);
}

std::string statistics_paste_notice(const statistics_paste& paste)
{
    std::string text = paste.numbers.empty() ? "无法粘贴：没有找到数"
                                             : "已添加 " + std::to_string(paste.numbers.size()) + " 个数";
    if (paste.skipped > 0) text += "，跳过 " + std::to_string(paste.skipped) + " 项";
    if (paste.unclear_commas > 0) text += "，" + std::to_string(paste.unclear_commas) + " 处逗号读法不明确";
    if (paste.truncated) text += "，每次最多 " + std::to_string(statistics_paste_max_numbers) + " 个";
    return text;
}
