#pragma once
// memory.json: the memory register, its value as a kept number text. (Qt writes the keys
// in alphabetical order.)
//   {
//       "format": "cad-calculator memory",
//       "marked": true,
//       "value": "0.1",
//       "version": 1
//   }

#include "file_fault.h"
#include "kept_state.h"

#include <QByteArray>

[[nodiscard]] QByteArray encode_memory(const kept_memory& memory);
[[nodiscard]] read_result<kept_memory> decode_memory(const QByteArray& bytes);
