/*
 * Writes the notepad's UTF-8 text after a one-line header that counts its bytes, and reads it
 * back. The decoder checks the header, the count's cap, the body's length and its encoding, in
 * that order.
 */
#include "notepad_file.h"

#include "kept_limits.h"
#include "kept_text.h"
#include "text_file_header.h"

namespace {
constexpr std::string_view notepad_kind = "notepad";
constexpr std::string_view count_key = "bytes";
}  // namespace

std::optional<QByteArray> encode_notepad(std::string_view text)
{
    // The same cap and UTF-8 check the decoder applies, so nothing is written that could not be
    // read back.
    if (text.size() > kept_limits::notepad_bytes || !is_utf8(text)) return std::nullopt;
    const std::string header = text_header(notepad_kind, count_key, text.size());
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(header.size() + text.size()));
    bytes.append(header.data(), static_cast<qsizetype>(header.size()));
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
    return bytes;
}

read_result<std::string> decode_notepad(const QByteArray& bytes)
{
    const std::string_view file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const read_result<text_file_header> header = read_text_header(file, notepad_kind, count_key);
    if (const file_fault* fault = std::get_if<file_fault>(&header)) return *fault;
    const auto [count, body_start] = std::get<text_file_header>(header);
    // A header that claims more than the notepad keeps is refused before its body is looked at.
    if (count > kept_limits::notepad_bytes) return file_fault::field_too_long;
    const std::string_view text = file.substr(body_start);
    // The body must match the count exactly: 11 bytes after bytes=12, or 13, is wrong_length.
    if (text.size() != count) return file_fault::wrong_length;
    if (!is_utf8(text)) return file_fault::bad_text;
    return std::string(text);
}
