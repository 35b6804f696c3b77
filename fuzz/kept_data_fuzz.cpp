// Any bytes as each kind of kept data: the files of the earlier format, which the store
// reads in once, and the fields of the store's rows as they are read back. The first
// byte picks the kind: 'm' memory.json, 'h' history.json, 's' statistics.txt, 'n'
// notepad.txt; 'I' an item row, 'H' a history row (its three fields split at NUL bytes),
// 'M' the memory row (the next byte its marked column), 'N' the notepad row (any other
// byte picks one by its value); the rest is the data. Nothing may crash, throw or leave
// the bounds; data that reads well holds no more than the bounds allow, can be written
// again, and reads back as the same values, bit for bit. (settings.ini:
// kept_settings_fuzz.cpp. The SQLite file itself is SQLite's to check.)

#include "history_file.h"
#include "kept_limits.h"
#include "kept_number.h"
#include "memory_file.h"
#include "notepad_file.h"
#include "statistics_file.h"
#include "statistics/exact_item.h"
#include "store/store_rows.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

bool same_rows(const std::deque<history_row>& a, const std::deque<history_row>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].expression != b[i].expression || a[i].result != b[i].result || !same_bits(a[i].value, b[i].value))
            return false;
    }
    return true;
}

void fuzz_memory(const QByteArray& bytes)
{
    const read_result<kept_memory> read = decode_memory(bytes);
    const kept_memory* memory = std::get_if<kept_memory>(&read);
    if (memory == nullptr) return;
    const read_result<kept_memory> again = decode_memory(encode_memory(*memory));
    const kept_memory* back = std::get_if<kept_memory>(&again);
    check(back != nullptr && back->marked == memory->marked && same_bits(back->value, memory->value));
}

void fuzz_history(const QByteArray& bytes)
{
    const read_result<std::deque<history_row>> read = decode_history(bytes);
    const auto* rows = std::get_if<std::deque<history_row>>(&read);
    if (rows == nullptr) return;
    check(rows->size() <= kept_limits::history_rows);
    for (const history_row& row : *rows) {
        check(row.expression.size() <= kept_limits::expression_bytes && row.result.size() <= kept_limits::result_bytes);
    }
    const std::optional<QByteArray> written = encode_history(*rows);
    check(written.has_value());
    const read_result<std::deque<history_row>> again = decode_history(*written);
    const auto* back = std::get_if<std::deque<history_row>>(&again);
    check(back != nullptr && same_rows(*back, *rows));
}

void fuzz_statistics(const QByteArray& bytes)
{
    const read_result<std::vector<std::string>> read = decode_statistics(bytes);
    const auto* items = std::get_if<std::vector<std::string>>(&read);
    if (items == nullptr) return;
    check(items->size() <= kept_limits::statistics_items);
    for (const std::string& item : *items) check(item.size() <= kept_limits::item_bytes);
    const std::optional<QByteArray> written = encode_statistics(*items);
    check(written.has_value() && *written == bytes);  // one way to write a list
    const read_result<std::vector<std::string>> again = decode_statistics(*written);
    const auto* back = std::get_if<std::vector<std::string>>(&again);
    check(back != nullptr && *back == *items);
}

void fuzz_notepad(const QByteArray& bytes)
{
    const read_result<std::string> read = decode_notepad(bytes);
    const std::string* text = std::get_if<std::string>(&read);
    if (text == nullptr) return;
    check(text->size() <= kept_limits::notepad_bytes);
    const std::optional<QByteArray> written = encode_notepad(*text);
    check(written.has_value() && *written == bytes);
}

std::string_view view_of(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void fuzz_item_row(const QByteArray& bytes)
{
    const read_result<std::string> read = decode_item_row(view_of(bytes));
    const std::string* item = std::get_if<std::string>(&read);
    if (item == nullptr) return;
    check(item->size() <= kept_limits::item_bytes && !is_beyond_item_bound(*item));
    check(*item == view_of(bytes));  // the store writes the item's bytes as they are
}

void fuzz_history_row(const QByteArray& bytes)
{
    const QList<QByteArray> fields = bytes.split('\0');
    if (fields.size() != 3) return;
    const read_result<history_row> read =
        decode_history_row(view_of(fields[0]), view_of(fields[1]), view_of(fields[2]));
    const history_row* row = std::get_if<history_row>(&read);
    if (row == nullptr) return;
    check(row->expression.size() <= kept_limits::expression_bytes && row->result.size() <= kept_limits::result_bytes);
    // As the store writes a row back: its value as a kept number text.
    const read_result<history_row> again = decode_history_row(row->expression, row->result, kept_number_text(row->value));
    const history_row* back = std::get_if<history_row>(&again);
    check(back != nullptr && same_rows({*back}, {*row}));
}

void fuzz_memory_row(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return;
    const auto marked = static_cast<qint64>(static_cast<signed char>(bytes[0]));
    const read_result<kept_memory> read = decode_memory_row(marked, view_of(bytes.mid(1)));
    const kept_memory* memory = std::get_if<kept_memory>(&read);
    if (memory == nullptr) return;
    check(marked == 0 || marked == 1);
    const read_result<kept_memory> again = decode_memory_row(memory->marked ? 1 : 0, kept_number_text(memory->value));
    const kept_memory* back = std::get_if<kept_memory>(&again);
    check(back != nullptr && back->marked == memory->marked && same_bits(back->value, memory->value));
}

void fuzz_notepad_row(const QByteArray& bytes)
{
    const read_result<std::string> read = decode_notepad_row(view_of(bytes));
    const std::string* text = std::get_if<std::string>(&read);
    if (text == nullptr) return;
    check(text->size() <= kept_limits::notepad_bytes && *text == view_of(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0]) {
    case 'm': fuzz_memory(bytes); return 0;
    case 'h': fuzz_history(bytes); return 0;
    case 's': fuzz_statistics(bytes); return 0;
    case 'n': fuzz_notepad(bytes); return 0;
    case 'I': fuzz_item_row(bytes); return 0;
    case 'H': fuzz_history_row(bytes); return 0;
    case 'M': fuzz_memory_row(bytes); return 0;
    case 'N': fuzz_notepad_row(bytes); return 0;
    default: break;
    }
    switch (data[0] % 8) {
    case 0: fuzz_memory(bytes); break;
    case 1: fuzz_history(bytes); break;
    case 2: fuzz_statistics(bytes); break;
    case 3: fuzz_notepad(bytes); break;
    case 4: fuzz_item_row(bytes); break;
    case 5: fuzz_history_row(bytes); break;
    case 6: fuzz_memory_row(bytes); break;
    default: fuzz_notepad_row(bytes); break;
    }
    return 0;
}
