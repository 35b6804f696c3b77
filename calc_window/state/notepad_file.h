#pragma once
// notepad.txt: the notepad's text, byte for byte after the header, which counts its
// bytes (a script reads it with: tail -n +2 notepad.txt).
//   cad-calculator notepad version=1 bytes=12
//   sin 30 = 0.5

#include "file_fault.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

// Nothing when the text is longer than the notepad keeps, or not UTF-8.
[[nodiscard]] std::optional<QByteArray> encode_notepad(std::string_view text);
[[nodiscard]] read_result<std::string> decode_notepad(const QByteArray& bytes);
