/*
 * Turns the raw fields of one store row into the calculator's values, or into the first file_fault
 * they break. Lengths are checked before the UTF-8 scan, so an oversized field is rejected without
 * being read through. Each decoder copies the text it keeps out of the viewed bytes.
 */
#include "store/store_rows.h"

#include "kept_limits.h"
#include "kept_number.h"
#include "kept_text.h"
#include "statistics/exact_item.h"

#include <optional>
#include <utility>

namespace {

read_result<std::string> checked_text(std::string_view text, std::size_t max_bytes)
{
    if (text.size() > max_bytes) return file_fault::field_too_long;
    if (!is_utf8(text)) return file_fault::bad_text;
    return std::string(text);
}

}  // namespace

read_result<std::string> decode_item_row(std::string_view text)
{
    if (text.size() > kept_limits::item_bytes) return file_fault::field_too_long;
    if (!is_utf8(text) || has_control_character(text)) return file_fault::bad_text;
    // Such a number could cost unbounded time in the sums; the keys never make one.
    if (is_beyond_item_bound(text)) return file_fault::bad_number;
    return std::string(text);
}

read_result<history_row> decode_history_row(std::string_view expression, std::string_view result,
                                            std::string_view value)
{
    read_result<std::string> expression_text = checked_text(expression, kept_limits::expression_bytes);
    // The first field that fails decides the fault: a too-long expression is reported even when
    // the value is bad as well.
    if (const file_fault* fault = std::get_if<file_fault>(&expression_text)) return *fault;
    read_result<std::string> result_text = checked_text(result, kept_limits::result_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&result_text)) return *fault;
    const std::optional<cad_cal::extended> exact = read_kept_number(value);
    if (!exact) return file_fault::bad_number;
    return history_row{std::move(std::get<std::string>(expression_text)), std::move(std::get<std::string>(result_text)),
                       *exact};
}

read_result<kept_memory> decode_memory_row(qint64 marked, std::string_view value)
{
    // A marked value of 2 or -1 is a bad field even when the value itself is good; only 1 marks
    // the register.
    if (marked != 0 && marked != 1) return file_fault::bad_field;
    const std::optional<cad_cal::extended> exact = read_kept_number(value);
    if (!exact) return file_fault::bad_number;
    return kept_memory{*exact, marked == 1};
}

read_result<std::string> decode_notepad_row(std::string_view text)
{
    // Unlike an item, the notepad text is not checked for control characters, so line breaks pass.
    return checked_text(text, kept_limits::notepad_bytes);
}
