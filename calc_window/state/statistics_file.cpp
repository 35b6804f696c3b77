#include "statistics_file.h"

#include "kept_limits.h"
#include "kept_text.h"
#include "statistics/exact_item.h"
#include "text_file_header.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view statistics_kind = "statistics";
constexpr std::string_view count_key = "items";

// An item may be any text (a text that is no number counts as 0), but not a number
// beyond the bound the list holds (exact_item.h): it could cost unbounded time and
// memory, and the calculator never puts one in its list, so a file holding one was
// written by someone else and is set aside like a number that does not read.
bool is_item(std::string_view item)
{
    return item.size() <= kept_limits::item_bytes && is_utf8(item) && !has_control_character(item) &&
           !is_beyond_item_bound(item);
}

}  // namespace

std::optional<QByteArray> encode_statistics(const std::vector<std::string>& items)
{
    if (items.size() > kept_limits::statistics_items) return std::nullopt;
    const std::string header = text_header(statistics_kind, count_key, items.size());
    std::size_t size = header.size();
    for (const std::string& item : items) {
        if (!is_item(item)) return std::nullopt;
        size += item.size() + 1;
    }
    if (size > static_cast<std::size_t>(kept_limits::statistics_file_bytes)) return std::nullopt;

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size));
    bytes.append(header.data(), static_cast<qsizetype>(header.size()));
    for (const std::string& item : items) {
        bytes.append(item.data(), static_cast<qsizetype>(item.size()));
        bytes.append('\n');
    }
    return bytes;
}

read_result<std::vector<std::string>> decode_statistics(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const read_result<text_file_header> header = read_text_header(text, statistics_kind, count_key);
    if (const file_fault* fault = std::get_if<file_fault>(&header)) return *fault;
    const auto [count, body_start] = std::get<text_file_header>(header);
    if (count > kept_limits::statistics_items) return file_fault::too_many_entries;

    std::string_view body = text.substr(body_start);
    std::vector<std::string> items;
    // Each item takes its line break at least: a header cannot make the reader reserve
    // more than the file could hold.
    items.reserve(std::min(static_cast<std::size_t>(count), body.size()));
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        // A last line without its line break was cut short; a line beyond the count
        // was added to.
        if (end == std::string_view::npos || items.size() == count) return file_fault::wrong_length;
        const std::string_view item = body.substr(0, end);
        if (item.size() > kept_limits::item_bytes) return file_fault::field_too_long;
        if (!is_utf8(item) || has_control_character(item)) return file_fault::bad_text;
        if (is_beyond_item_bound(item)) return file_fault::bad_number;
        items.emplace_back(item);
        body.remove_prefix(end + 1);
    }
    if (items.size() != count) return file_fault::wrong_length;
    return items;
}
