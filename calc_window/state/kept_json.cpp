#include "kept_json.h"

#include "kept_limits.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

namespace {
const QLatin1String format_key("format");
const QLatin1String version_key("version");
}  // namespace

read_result<QJsonObject> read_json_file(const QByteArray& bytes, QLatin1String format)
{
    // Qt's parser bounds its nesting, so any bytes cost time and memory in proportion
    // to their size, which the caller has bounded.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return file_fault::malformed;
    QJsonObject object = document.object();
    if (object.value(format_key) != QJsonValue(format)) return file_fault::malformed;
    const QJsonValue version = object.value(version_key);
    if (!version.isDouble()) return file_fault::malformed;
    if (version.toDouble() != kept_format_version) return file_fault::wrong_version;
    return object;
}

QJsonObject json_file_header(QLatin1String format)
{
    QJsonObject object;
    object.insert(format_key, format);
    object.insert(version_key, kept_format_version);
    return object;
}

QByteArray json_file_bytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

read_result<std::string> json_text(const QJsonObject& object, QLatin1String key, std::size_t max_bytes)
{
    const QJsonValue value = object.value(key);
    if (!value.isString()) return file_fault::bad_field;
    const QString text = value.toString();
    // Every UTF-16 unit is at least one UTF-8 byte: a long text is refused before it
    // is converted.
    if (static_cast<std::size_t>(text.size()) > max_bytes) return file_fault::field_too_long;
    // A lone surrogate ("\ud800") would not survive the conversion to UTF-8.
    if (!text.isValidUtf16()) return file_fault::bad_text;
    QByteArray utf8 = text.toUtf8();
    if (static_cast<std::size_t>(utf8.size()) > max_bytes) return file_fault::field_too_long;
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
