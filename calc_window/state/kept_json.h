#pragma once
// What the JSON files (memory.json, history.json) share: an object that names its kind
// and format version first, texts capped as they are read, indented output that a
// person can read.
//   {"format": "cad-calculator history", "version": 1, ...}

#include "file_fault.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1String>

#include <cstddef>
#include <string>

// The object of a JSON file of the given kind: malformed when the bytes are no JSON
// object or name another kind, wrong_version for another version.
[[nodiscard]] read_result<QJsonObject> read_json_file(const QByteArray& bytes, QLatin1String format);

// An object that starts a file of the given kind: its "format" and "version".
[[nodiscard]] QJsonObject json_file_header(QLatin1String format);

[[nodiscard]] QByteArray json_file_bytes(const QJsonObject& object);

// A string field as UTF-8, at most max_bytes long.
[[nodiscard]] read_result<std::string> json_text(const QJsonObject& object, QLatin1String key,
                                                 std::size_t max_bytes);
