/*
 * Writes the memory register as a JSON object and reads it back. The shared header comes first,
 * then the marked flag and the value as a kept number text; reading returns the first fault it
 * finds.
 */
#include "memory_file.h"

#include "kept_json.h"
#include "kept_limits.h"
#include "kept_number.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace {
const QLatin1String memory_format("cad-calculator memory");
const QLatin1String marked_key("marked");
const QLatin1String value_key("value");
}  // namespace

QByteArray encode_memory(const kept_memory& memory)
{
    QJsonObject object = json_file_header(memory_format);
    object.insert(marked_key, memory.marked);
    // Kept as a string rather than a JSON number so that all 80 bits read back; infinities and NaN
    // become their words.
    object.insert(value_key, QString::fromStdString(kept_number_text(memory.value)));
    return json_file_bytes(object);
}

read_result<kept_memory> decode_memory(const QByteArray& bytes)
{
    const read_result<QJsonObject> file = read_json_file(bytes, memory_format);
    if (const file_fault* fault = std::get_if<file_fault>(&file)) return *fault;
    const QJsonObject& object = std::get<QJsonObject>(file);

    const QJsonValue marked = object.value(marked_key);
    if (!marked.isBool()) return file_fault::bad_field;
    const read_result<std::string> text = json_text(object, value_key, kept_limits::number_text_bytes);
    if (const file_fault* fault = std::get_if<file_fault>(&text)) return *fault;
    const std::optional<cad_cal::extended> value = read_kept_number(std::get<std::string>(text));
    // A capped text that is no kept number is refused here, for example digits that overflow the
    // extended range.
    if (!value) return file_fault::bad_number;
    return kept_memory{*value, marked.toBool()};
}
