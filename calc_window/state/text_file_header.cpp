#include "text_file_header.h"

#include "kept_limits.h"

#include <optional>

namespace {

constexpr std::string_view program_name = "cad-calculator ";

// Reads "key=digits" at the start of text, moving past it. At most 18 digits, so that
// the number fits, and no leading zero, so that a header has one spelling: a longer
// number or "items=02" is no header of ours.
std::optional<std::uint64_t> read_field(std::string_view& text, std::string_view key)
{
    if (!text.starts_with(key) || !text.substr(key.size()).starts_with('=')) return std::nullopt;
    text.remove_prefix(key.size() + 1);
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        if (digits == 18) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || (digits > 1 && text.front() == '0')) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool skip(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

}  // namespace

read_result<text_file_header> read_text_header(std::string_view text, std::string_view kind,
                                               std::string_view count_key)
{
    std::string_view rest = text;
    if (!skip(rest, program_name) || !skip(rest, kind) || !skip(rest, " ")) return file_fault::malformed;
    const std::optional<std::uint64_t> version = read_field(rest, "version");
    if (!version) return file_fault::malformed;
    // Checked before the rest, which another version may write differently.
    if (*version != static_cast<std::uint64_t>(kept_format_version)) return file_fault::wrong_version;
    if (!skip(rest, " ")) return file_fault::malformed;
    const std::optional<std::uint64_t> count = read_field(rest, count_key);
    if (!count || !skip(rest, "\n")) return file_fault::malformed;
    return text_file_header{*count, text.size() - rest.size()};
}

std::string text_header(std::string_view kind, std::string_view count_key, std::size_t count)
{
    std::string line(program_name);
    line += kind;
    line += " version=" + std::to_string(kept_format_version) + " ";
    line += count_key;
    line += "=" + std::to_string(count) + "\n";
    return line;
}
