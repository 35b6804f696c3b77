/*
 * Turns the history rows to and from a JSON file. encode_history checks the row count and each
 * text's byte cap and UTF-8, then writes each row's expression, result and value under a shared
 * header. It returns nothing when a check fails or the file grows past its byte bound.
 * decode_history checks the header, then the rows array and its length, and decodes row by row. It
 * returns the first fault it meets, so a file gives all its rows or none.
 */
#include "history_file.h"

#include "kept_json.h"
#include "kept_limits.h"
#include "kept_number.h"
#include "kept_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>

namespace {

// Written into the header by json_file_header and required by read_json_file, so a JSON file of
// another kind is rejected.
const QLatin1String history_format("cad-calculator history");
const QLatin1String rows_key("rows");
const QLatin1String expression_key("expression");
const QLatin1String result_key("result");
const QLatin1String value_key("value");

// Encoding refuses an over-long or non-UTF-8 text rather than cutting it.
bool fits(const std::string& text, std::size_t max_bytes)
{
    return text.size() <= max_bytes && is_utf8(text);
}

QString to_qstring(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads expression, result and value in that order and returns the first fault. The value is kept
// as text and must read back as a number, otherwise the row is bad_number.
read_result<history_row> decode_row(const QJsonValue& value)
{
    if (!value.isObject()) return file_fault::bad_field;
    const QJsonObject object = value.toObject();
    read_result<std::string> expression = json_text(object, expression_key, kept_limits::expression_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&expression)) return *fault;
    read_result<std::string> result = json_text(object, result_key, kept_limits::result_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&result)) return *fault;
    const read_result<std::string> number = json_text(object, value_key, kept_limits::number_text_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&number)) return *fault;
    const std::optional<cad_cal::extended> exact = read_kept_number(std::get<std::string>(number));
    if (!exact) return file_fault::bad_number;
    return history_row{std::move(std::get<std::string>(expression)), std::move(std::get<std::string>(result)),
                       *exact};
}

}  // namespace

std::optional<QByteArray> encode_history(const std::deque<history_row>& rows)
{
    // More rows than the history holds give no bytes, rather than a file that decode_history would
    // reject as too_many_entries.
    if (rows.size() > kept_limits::history_rows) return std::nullopt;
    QJsonArray array;
    for (const history_row& row : rows) {
        if (!fits(row.expression, kept_limits::expression_bytes) || !fits(row.result, kept_limits::result_bytes))
            return std::nullopt;
        QJsonObject object;
        object.insert(expression_key, to_qstring(row.expression));
        object.insert(result_key, to_qstring(row.result));
        // The number goes in as text from kept_number_text, and decode_row reads it back with
        // read_kept_number.
        object.insert(value_key, QString::fromStdString(kept_number_text(row.value)));
        array.append(object);
    }
    QJsonObject file = json_file_header(history_format);
    file.insert(rows_key, array);
    QByteArray bytes = json_file_bytes(file);
    // Control characters are escaped six bytes each: capped texts can still add up
    // beyond the file's bound.
    if (bytes.size() > kept_limits::history_file_bytes) return std::nullopt;
    return bytes;
}

read_result<std::deque<history_row>> decode_history(const QByteArray& bytes)
{
    const read_result<QJsonObject> file = read_json_file(bytes, history_format);
    if (const file_fault* fault = std::get_if<file_fault>(&file)) return *fault;
    const QJsonValue rows = std::get<QJsonObject>(file).value(rows_key);
    if (!rows.isArray()) return file_fault::bad_field;
    const QJsonArray array = rows.toArray();
    // The count is checked before any row is decoded, so an oversized array costs no row work.
    if (static_cast<std::size_t>(array.size()) > kept_limits::history_rows) return file_fault::too_many_entries;

    std::deque<history_row> decoded;
    // Rows come out in file order, the order encode_history wrote them.
    for (const QJsonValue& value : array) {
        read_result<history_row> row = decode_row(value);
        if (const file_fault* fault = std::get_if<file_fault>(&row)) return *fault;
        decoded.push_back(std::move(std::get<history_row>(row)));
    }
    return decoded;
}
